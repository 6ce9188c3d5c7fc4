// Widgets that answer the pointer. A press goes to the topmost graphic that blocks the pointer,
// and from there up the tree to the first live PointerHandler, which keeps it until the release.
#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/math.h"

namespace lollimar {

class Graphic;
class Rect;

// The topmost graphic that blocks the pointer at a screen point, or null.
Graphic* WidgetAt(Vec2 screenPoint);

// Points are screen pixels.
class PointerHandler : public Component {
 public:
  // The handler that a press at this point would reach, or null.
  static PointerHandler* At(Vec2 screenPoint);

  virtual void OnPress(Vec2 /*point*/) {}
  virtual void OnDrag(Vec2 /*point*/) {}
  virtual void OnRelease(Vec2 /*point*/) {}
  virtual void OnWheel(float /*notches*/) {}

 protected:
  // Makes the object's rectangle block the pointer.
  void OnCreate() override;
};

// Gives under the pointer, by scaling its object, and is greyed while it cannot be used.
class Button : public PointerHandler {
 public:
  Event<> onClick;

  bool interactable() const { return interactable_; }
  void SetInteractable(bool interactable);
  // As a tap does: nothing unless the button is live and interactable.
  void Click();

  void OnPress(Vec2 point) override;
  void OnRelease(Vec2 point) override;

 protected:
  void OnDisable() override;

 private:
  Routine Giving();

  bool interactable_ = true;
  bool held_ = false;
  float give_ = 0;
  Vec3 restScale_{1, 1, 1};
  RunningRoutine giving_;
};

// A button that flips between on and off.
class Toggle : public Button {
 public:
  Handle<Object> mark;  // active while the toggle is on
  Event<bool> onValueChanged;

  // Raises onValueChanged when that changes it, as a tap does.
  void SetOn(bool on);

 private:
  void OnCreate() override;

  bool on_ = false;
};

// A value along a horizontal track. A whole-number slider of two values is a switch: a tap flips
// it.
class Slider : public PointerHandler {
 public:
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  bool interactable = true;
  Handle<Rect> fill;  // stretched from the left of its parent to the value
  Handle<Rect> knob;  // anchored at the value in its parent
  Event<float> onValueChanged;

  float value() const { return value_; }
  // Raises onValueChanged when that changes it, as a drag does.
  void SetValue(float value);

  void OnPress(Vec2 point) override;
  void OnDrag(Vec2 point) override;
  void OnRelease(Vec2 point) override;

 private:
  void OnCreate() override;
  void ShowValue();
  bool IsSwitch() const { return wholeNumbers && maxValue - minValue == 1; }

  float value_ = 0;
  Vec2 pressPoint_{0, 0};
  bool dragging_ = false;
};

}  // namespace lollimar
