/*
 * Finds the widget under a screen point and turns presses into clicks, flips and slider values.
 * The search goes down through the canvases to a blocking graphic, then climbs to a live handler.
 * Button's pointer methods and its scaling routine share held_, and Toggle hangs its flip on the
 * button's click. Slider uses dragging_ to tell a drag from a tap, and every change of its value
 * goes through SetValue.
 */
#include "engine/ui/widgets.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/graphics/frame.h"
#include "engine/ui/graphics.h"
#include "engine/ui/rect.h"

namespace lollimar {
namespace {

constexpr float kPressedScale = 0.92F;
constexpr float kGiveSeconds = 0.07F;
constexpr float kUnusableOpacity = 0.55F;
constexpr float kDragThresholdPixels = 8;

bool Covers(const Object& object, Vec2 screenPoint) {
  const Affine transform = object.WorldTransform();
  // A transform squashed to nothing has no inverse, so the determinant is tested before
  // InversePoint.
  return object.rect() != nullptr && transform.Determinant() != 0 &&
         object.rect()->LocalBox().Contains(transform.InversePoint(screenPoint));
}

Graphic* TopmostBlocker(const Object& object, Vec2 point) {
  if (!object.activeSelf()) return nullptr;
  if (object.rect() == nullptr || !object.rect()->clipsChildren || Covers(object, point)) {
    // Later children are asked first, and all of them before the object's own graphics. A clipping
    // rectangle that misses the point rules out its whole subtree.
    for (auto child = object.children().rbegin(); child != object.children().rend(); ++child) {
      if (Graphic* found = TopmostBlocker(**child, point)) return found;
    }
  }
  for (Graphic* graphic : object.graphics()) {
    if (graphic->blocksPointer && graphic->live() && Covers(object, point)) return graphic;
  }
  return nullptr;
}

}  // namespace

Graphic* WidgetAt(Vec2 screenPoint) {
  const std::vector<View*> views = ViewsByDepth();
  for (auto view = views.rbegin(); view != views.rend(); ++view) {
    if (dynamic_cast<Canvas*>(*view) == nullptr) continue;
    if (Graphic* found = TopmostBlocker((*view)->object(), screenPoint)) return found;
  }
  return nullptr;
}

PointerHandler* PointerHandler::At(Vec2 screenPoint) {
  const Graphic* hit = WidgetAt(screenPoint);
  for (Object* at = hit != nullptr ? &hit->object() : nullptr; at != nullptr; at = at->parent()) {
    auto* handler = at->Get<PointerHandler>();
    if (handler != nullptr && handler->live()) return handler;
  }
  return nullptr;
}

void PointerHandler::OnCreate() {
  // An Image without a sprite draws nothing but still blocks the pointer, so a bare rectangle can
  // be pressed.
  if (object().graphics().empty()) object().Add<Image>();
  object().graphics().front()->blocksPointer = true;
}

void Button::SetInteractable(bool interactable) {
  interactable_ = interactable;
  object().opacity = interactable ? 1 : kUnusableOpacity;
}

void Button::Click() {
  if (live() && interactable_) onClick.Send();
}

void Button::OnPress(Vec2 /*point*/) {
  held_ = interactable_;
  // A press during the spring back starts no second routine: the running one sees held_ and turns
  // round. A second would take the shrunken scale for the rest scale.
  if (held_ && !giving_.running()) giving_ = StartRoutine(Giving());
}

void Button::OnRelease(Vec2 point) {
  if (!std::exchange(held_, false)) return;
  // Judged at its full size, or a press near the edge would miss the shrunken button.
  const Vec3 pressedScale = std::exchange(object().localScale, restScale_);
  const bool over = At(point) == this;
  object().localScale = pressedScale;
  if (over) Click();
}

void Button::OnDisable() {
  held_ = false;
  giving_.Stop();
  if (std::exchange(give_, 0) > 0) object().localScale = restScale_;
}

Routine Button::Giving() {
  restScale_ = object().localScale;
  do {
    give_ = MoveTowards(give_, held_ ? 1.0F : 0.0F, Time::UnscaledDelta() / kGiveSeconds);
    object().localScale = restScale_ * Lerp(1.0F, kPressedScale, give_);
    if (give_ > 0) co_await NextStep();
  } while (give_ > 0);
}

void Toggle::OnCreate() {
  Button::OnCreate();
  onClick.Subscribe(this, [this] { SetOn(!on_); });
  if (mark) mark->SetActive(on_);
}

void Toggle::SetOn(bool on) {
  if (std::exchange(on_, on) == on) return;
  if (mark) mark->SetActive(on);
  onValueChanged.Send(on);
}

void Slider::OnCreate() {
  PointerHandler::OnCreate();
  ShowValue();
}

void Slider::SetValue(float value) {
  // Rounded before the clamp, so that the limits hold even when they are not whole.
  value = std::clamp(wholeNumbers ? std::nearbyint(value) : value, minValue, maxValue);
  const bool changed = std::exchange(value_, value) != value;
  ShowValue();
  if (changed) onValueChanged.Send(value);
}

void Slider::ShowValue() {
  const float share = maxValue > minValue ? (value_ - minValue) / (maxValue - minValue) : 0;
  if (fill) fill->anchorMax.x = share;
  if (knob) knob->anchorMin.x = knob->anchorMax.x = share;
}

void Slider::OnPress(Vec2 point) {
  pressPoint_ = point;
  dragging_ = !IsSwitch();
  OnDrag(point);
}

void Slider::OnDrag(Vec2 point) {
  // Once past the threshold it stays a drag, even if the pointer comes back. A slider that is no
  // switch drags from the press on and jumps to the pointer.
  dragging_ = dragging_ || Length(point - pressPoint_) > kDragThresholdPixels;
  if (!interactable || !dragging_) return;
  const Box track = object().rect()->WorldBox();
  SetValue(Lerp(minValue, maxValue, (point.x - track.min.x) / track.size().x));
}

void Slider::OnRelease(Vec2 /*point*/) {
  // Only a switch that was not dragged gets here with dragging_ false.
  if (interactable && !dragging_) SetValue(value_ == maxValue ? minValue : maxValue);
}

}  // namespace lollimar
