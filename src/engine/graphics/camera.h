// An orthographic view of one layer of the world, and picking through it.
#pragma once

#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace lollimar {

// Something that fills the screen with part of the scene: a camera or a canvas.
class View : public Component {
 public:
  int depth = 0;  // views are drawn from the lowest up

  // Follows the screen's size. Called on creation, and before each step and frame.
  virtual void Fit() {}

 private:
  void OnCreate() final;
};

class Camera : public View {
 public:
  float orthographicSize = 5;  // half the visible height, in world units
  std::string layer;           // draws the objects of this layer (Object::layer) only
  std::optional<Color> clearColor;

  Affine WorldToScreenTransform() const;
  Vec2 WorldToScreen(Vec2 point) const { return WorldToScreenTransform().Point(point); }
  Vec2 ScreenToWorld(Vec2 point) const { return WorldToScreenTransform().InversePoint(point); }

  // The first active object of the camera's layer whose HitArea lies under a screen point.
  Object* Pick(Vec2 screenPoint) const;
};

// Makes a box around its object's origin answer to Camera::Pick.
class HitArea : public Component {
 public:
  explicit HitArea(Vec2 boxSize) : size(boxSize) {}
  Vec2 size;
};

}  // namespace lollimar
