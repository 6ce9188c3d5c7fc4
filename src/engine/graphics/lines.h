// Lines and trails: a sprite stretched along a run of points in world coordinates.
#pragma once

#include <vector>

#include "engine/graphics/graphic.h"

namespace lollimar {

// Runs from `color` and startWidth at the first point to endColor and endWidth at the last.
class LineRenderer : public Graphic {
 public:
  std::vector<Vec2> points;
  Sprite sprite;  // empty for a plain line
  Blend blend = Blend::Alpha;
  Color endColor;
  float startWidth = 0.1F;
  float endWidth = 0.1F;

  void Draw(const Painter& painter) const override;
};

// A line through the places its object has just been, newest first.
class TrailRenderer : public LineRenderer {
 public:
  float lifeSeconds = 0.25F;

 private:
  void OnLateUpdate() override;
  void OnDisable() override { points.clear(); }
};

}  // namespace lollimar
