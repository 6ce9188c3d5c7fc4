/*
 * Maps between the world and the screen for one camera, and finds the object under a screen point
 * by taking that point back through the camera and then through each candidate's own transform.
 */
#include "engine/graphics/camera.h"

#include "engine/core/scene.h"
#include "engine/services/screen.h"

namespace lollimar {
namespace {

// An object without a layer of its own takes that of its nearest ancestor that has one.
const std::string& LayerOf(const Object& object) {
  return object.layer.empty() && object.parent() != nullptr ? LayerOf(*object.parent())
                                                            : object.layer;
}

}  // namespace

Affine Camera::WorldToScreenTransform() const {
  const Vec2 screen = Screen::Size();
  // With a size of 5, a screen 1080 high gives 108 pixels to a unit.
  const float pixelsPerUnit = screen.y / (2 * orthographicSize);
  return {{pixelsPerUnit, 0},
          {0, pixelsPerUnit},
          screen * 0.5F - Vec2(object().position()) * pixelsPerUnit};
}

Object* Camera::Pick(Vec2 screenPoint) const {
  const Vec2 point = ScreenToWorld(screenPoint);
  for (const HitArea* area : Scene::Current().FindAll<HitArea>()) {
    Object& candidate = area->object();
    const Affine transform = candidate.WorldTransform();
    // A zero determinant means the object is scaled flat, and its transform has no inverse to use
    // below.
    if (!area->live() || LayerOf(candidate) != layer || transform.Determinant() == 0) continue;
    const Box box{area->size * -0.5F, area->size * 0.5F};
    if (box.Contains(transform.InversePoint(point))) return &candidate;
  }
  return nullptr;
}

}  // namespace lollimar
