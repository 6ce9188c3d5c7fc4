/*
 * Draws a line as one stretched sprite for each pair of neighbouring points, so fewer than two
 * points draw nothing. A trail feeds its object's positions into the same list.
 */
#include "engine/graphics/lines.h"

#include "engine/core/object.h"
#include "engine/core/time.h"

namespace lollimar {

void LineRenderer::Draw(const Painter& painter) const {
  const Painter world = painter.InWorld();
  for (std::size_t i = 1; i < points.size(); ++i) {
    // Each segment takes the colour and width at its middle: with three points, t is 0.25 and then
    // 0.75.
    const float t = (static_cast<float>(i) - 0.5F) / static_cast<float>(points.size() - 1);
    world.Segment({.picture = sprite.picture(), .color = Lerp(color, endColor, t), .blend = blend},
                  points[i - 1], points[i], Lerp(startWidth, endWidth, t));
  }
}

void TrailRenderer::OnLateUpdate() {
  // No points are added or dropped while time stands still, so the trail freezes.
  if (Time::Delta() == 0) return;
  points.insert(points.begin(), Vec2(object().position()));
  const auto kept = static_cast<std::size_t>(CeilToInt(lifeSeconds * kStepsPerSecond));
  if (points.size() > kept) points.resize(kept);
}

}  // namespace lollimar
