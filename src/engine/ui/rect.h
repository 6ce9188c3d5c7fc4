// Layout: anchored rectangles under a canvas that scales them to the screen. y runs up.
#pragma once

#include "engine/core/component.h"
#include "engine/graphics/camera.h"

namespace lollimar {

// Places in a parent rectangle, for anchors and pivots.
namespace Anchor {
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5F, 0}, kBottomRight{1, 0};
inline constexpr Vec2 kLeft{0, 0.5F}, kCenter{0.5F, 0.5F}, kRight{1, 0.5F};
inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5F, 1}, kTopRight{1, 1};
}  // namespace Anchor

// The rectangle of an interface object. Its object's origin is the pivot.
class Rect : public Component {
 public:
  Vec2 anchorMin = Anchor::kCenter;
  Vec2 anchorMax = Anchor::kCenter;
  Vec2 pivot = Anchor::kCenter;
  Vec2 anchoredPosition{0, 0};  // of the pivot, from the anchors
  Vec2 sizeDelta{0, 0};         // added to the size between the anchors
  bool clipsChildren = false;   // nothing below is drawn or hit outside the rectangle

  // A fixed size, with the pivot at `position` from the anchor.
  Rect& Place(Vec2 position, Vec2 fixedSize, Vec2 anchor = Anchor::kCenter);
  // The parent's rectangle less the margins.
  Rect& Stretch(Insets margins = {});

  // The lower left and upper right corners, from their anchors.
  Vec2 offsetMin() const { return anchoredPosition - sizeDelta * pivot; }
  Vec2 offsetMax() const { return offsetMin() + sizeDelta; }
  void SetOffsets(Vec2 min, Vec2 max);

  Vec2 size() const;
  Box LocalBox() const;
  // The pivot in the parent's coordinates.
  Vec2 Origin() const;
  // The upright box around it, under a canvas in screen pixels.
  Box WorldBox() const;

 private:
  Box ParentBox() const;
};

// The top of a tree of rectangles; its own Rect covers the screen. Add it after the Rect.
class Canvas : public View {
 public:
  // The scaler: the canvas has the reference's width at 0, its height at 1, and a blend between.
  Vec2 referenceSize{640, 608};
  float matchWidthOrHeight = 1;

  // Pixels to an interface unit.
  float Scale() const;
  void Fit() override;
};

// Lines up the active children, at their own sizes, around the centre of its rectangle.
class Stack : public Component {
 public:
  enum class Axis { LeftToRight, TopToBottom };
  explicit Stack(Axis along, float gap = 0) : axis(along), spacing(gap) {}

  Axis axis;
  float spacing;
  bool shrinkToFit = false;  // scales its object down when the line outgrows the rectangle

 private:
  void OnLateUpdate() override;
};

// Scales its object so that its rectangle fits inside the parent's.
class ScaleToFit : public Component {
 public:
  float maxScale = 1;

 private:
  void OnLateUpdate() override;
};

}  // namespace lollimar
