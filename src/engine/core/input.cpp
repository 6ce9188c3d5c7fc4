/*
 * Turns pointer events into the touches of one step and passes the first touch on to widgets.
 * BeginStep clears what belonged to the previous step and must come before new events are applied.
 * Apply may refuse an event until the next step, and DispatchToWidgets then acts on the resulting
 * state.
 */
#include "engine/core/input.h"

#include "engine/core/guard.h"
#include "engine/core/scene.h"
#include "engine/ui/widgets.h"

namespace lollimar {

Input& Input::Current() { return Scene::Current().input(); }

bool Input::PointerOverWidget() const { return WidgetAt(position_) != nullptr; }

bool Input::Saw(Key key, bool down) const {
  return std::any_of(keys_.begin(), keys_.end(),
                     [&](const auto& event) { return event.key == key && event.down == down; });
}

void Input::BeginStep() {
  wheel_ = 0;
  keys_.clear();
  std::erase_if(touches_, [](const Touch& touch) { return touch.ended; });
  for (Touch& touch : touches_) {
    touch.began = false;
    touch.delta = {0, 0};
  }
}

bool Input::Apply(const platform::PointerEvent& event) {
  using Action = platform::PointerEvent::Action;
  const auto touch = std::find_if(touches_.begin(), touches_.end(), [&event](const Touch& each) {
    return each.fingerId == event.pointer;
  });
  if (touch == touches_.end()) {
    if (event.action == Action::Down) {
      // Only a press adds a touch, so a mouse moving with no button held just updates position_.
      touches_.push_back({.fingerId = event.pointer, .position = event.position, .began = true});
    }
  } else {
    // A press is seen where it began, and a drag while it is still held.
    const bool dragged = touch->delta != Vec2(0, 0);
    // For a tap that arrives whole, the release is refused while began is set, and accepted after
    // the next BeginStep has cleared it.
    if (touch->began || touch->ended || (dragged && event.action == Action::Up)) return false;
    // Moves within a step add up: from x 10 to 14 to 20 gives a delta of 10.
    touch->delta += event.position - touch->position;
    touch->position = event.position;
    touch->ended = event.action == Action::Up;
  }
  position_ = touches_.empty() ? event.position : touches_.front().position;
  return true;
}

void Input::DispatchToWidgets() {
  if (wheel_ != 0) {
    if (PointerHandler* under = PointerHandler::At(position_)) {
      RunGuarded(*under, [&] { under->OnWheel(wheel_); });
    }
  }
  // The handler is chosen at the press alone, so it keeps receiving drags and the release when the
  // pointer leaves it.
  if (mouseDown()) pressed_ = PointerHandler::At(position_);
  if (!pressed_ || !pressed_->live() || touches_.empty()) {
    pressed_ = nullptr;
    return;
  }
  PointerHandler& handler = *pressed_;
  RunGuarded(handler, [&] {
    if (mouseDown()) {
      handler.OnPress(position_);
    } else if (mouseUp()) {
      // Cleared before the call, so the press is over even if OnRelease throws.
      pressed_ = nullptr;
      handler.OnRelease(position_);
    } else {
      handler.OnDrag(position_);
    }
  });
}

}  // namespace lollimar
