/*
 * Works out rectangles from anchors, pivot and parent, on demand: size asks the parent's box,
 * which asks its own parent, up to a rectangle with fixed anchors or no parent Rect. Canvas sets
 * the scale at the top, while Stack and ScaleToFit adjust positions and scales at each late
 * update.
 */
#include "engine/ui/rect.h"

#include "engine/core/object.h"
#include "engine/services/screen.h"

namespace lollimar {

Rect& Rect::Place(Vec2 position, Vec2 fixedSize, Vec2 anchor) {
  anchorMin = anchorMax = anchor;
  anchoredPosition = position;
  sizeDelta = fixedSize;
  return *this;
}

Rect& Rect::Stretch(Insets margins) {
  anchorMin = Anchor::kBottomLeft;
  anchorMax = Anchor::kTopRight;
  SetOffsets({margins.left, margins.bottom}, {-margins.right, -margins.top});
  return *this;
}

void Rect::SetOffsets(Vec2 min, Vec2 max) {
  // Margins of 10 left and right give a width delta of -20 and, with a centred pivot, position 0;
  // a parent 200 wide then leaves 180. The pivot must be set first, since it enters the position.
  sizeDelta = max - min;
  anchoredPosition = min + sizeDelta * pivot;
}

Box Rect::ParentBox() const {
  const Object* parent = object().parent();
  return parent != nullptr && parent->rect() != nullptr ? parent->rect()->LocalBox() : Box{};
}

Vec2 Rect::size() const {
  if (anchorMin == anchorMax) return sizeDelta;
  return ParentBox().size() * (anchorMax - anchorMin) + sizeDelta;
}

Box Rect::LocalBox() const {
  const Vec2 extent = size();
  return {-extent * pivot, extent * (1.0F - pivot)};
}

Vec2 Rect::Origin() const {
  const Box parent = ParentBox();
  return parent.min + parent.size() * (anchorMin + (anchorMax - anchorMin) * pivot) +
         anchoredPosition;
}

Box Rect::WorldBox() const {
  const Affine transform = object().WorldTransform();
  const Box box = LocalBox();
  const Vec2 x = transform.xAxis * (box.size().x / 2);
  const Vec2 y = transform.yAxis * (box.size().y / 2);
  // The half axes' absolute parts add up to the half extents: 40 by 20 turned a quarter gives a
  // reach of 10 and 20, a box 20 by 40.
  const Vec2 reach(std::abs(x.x) + std::abs(y.x), std::abs(x.y) + std::abs(y.y));
  const Vec2 center = transform.Point(box.center());
  return {center - reach, center + reach};
}

float Canvas::Scale() const {
  const Vec2 ratio = Screen::Size() / referenceSize;
  if (matchWidthOrHeight == 1) return ratio.y;
  // A weighted geometric mean: ratios 2 and 8 at 0.5 give 4.
  return std::pow(ratio.x, 1 - matchWidthOrHeight) * std::pow(ratio.y, matchWidthOrHeight);
}

void Canvas::Fit() {
  const float scale = Scale();
  if (scale <= 0) return;
  const Vec2 screen = Screen::Size();
  object().localScale = {scale, scale, 1};
  object().rect()->Place(screen * 0.5F, screen / scale);
}

void Stack::OnLateUpdate() {
  const int along = axis == Axis::LeftToRight ? 0 : 1;
  const float sign = axis == Axis::LeftToRight ? 1 : -1;
  const auto shown = [](const Object* child) { return child->activeSelf() && child->rect(); };

  // Starts one gap short, as n children have n - 1 gaps. Sizes 30 and 50 with spacing 10 total 90,
  // and their centres land at -30 and 20.
  float total = -spacing;
  for (const Object* child : object().children()) {
    if (shown(child)) total += child->rect()->size()[along] + spacing;
  }
  if (shrinkToFit && total > 0) {
    const float scale = std::min(object().rect()->size()[along] / total, 1.0F);
    object().localScale = {scale, scale, 1};
  }
  float next = -total / 2;
  for (const Object* child : object().children()) {
    if (!shown(child)) continue;
    const float extent = child->rect()->size()[along];
    child->rect()->anchoredPosition[along] = sign * (next + extent / 2);
    next += extent + spacing;
  }
}

void ScaleToFit::OnLateUpdate() {
  // Both sizes are unscaled, so the result does not feed back into the next step. The parent must
  // have a Rect.
  const Vec2 room = object().parent()->rect()->size() / object().rect()->size();
  const float scale = std::min({room.x, room.y, maxScale});
  object().localScale = {scale, scale, 1};
}

}  // namespace lollimar
