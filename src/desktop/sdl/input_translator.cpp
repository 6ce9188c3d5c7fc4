#include "desktop/sdl/input_translator.h"

#include <algorithm>

namespace lollimar::desktop {
namespace {

using platform::Key;
using platform::PointerEvent;

std::optional<Key> KeyOf(SDL_Keycode code) {
  switch (code) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::Escape;
    case SDLK_F11: return Key::F11;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_SPACE: return Key::Space;
    case SDLK_BACKSPACE: return Key::Backspace;
    default: return std::nullopt;
  }
}

}  // namespace

void InputTranslator::Take(const SDL_Event& event, const WindowSize& window) {
  const auto mouse = [&](Action action, Uint32 device, int x, int y) {
    if (device == SDL_TOUCH_MOUSEID) return;  // the echo of a finger
    const Vec2 position = Vec2(x, y) * window.pixels / window.points;
    Point(action, PointerEvent::kMouse, {.position = {position.x, window.pixels.y - position.y}});
  };

  switch (event.type) {
    case SDL_MOUSEMOTION:
      mouse(Action::Move, event.motion.which, event.motion.x, event.motion.y);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) break;
      mouse(event.type == SDL_MOUSEBUTTONDOWN ? Action::Down : Action::Up, event.button.which,
            event.button.x, event.button.y);
      break;
    case SDL_MOUSEWHEEL:
      if (event.wheel.preciseY == 0) break;
      events_.emplace_back(platform::WheelEvent{event.wheel.preciseY});
      break;
    case SDL_FINGERDOWN: TakeFinger(Action::Down, event.tfinger, window); break;
    case SDL_FINGERMOTION: TakeFinger(Action::Move, event.tfinger, window); break;
    case SDL_FINGERUP: TakeFinger(Action::Up, event.tfinger, window); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: TakeKey(event.key); break;
    case SDL_WINDOWEVENT: TakeWindowEvent(event.window.event); break;
    case SDL_APP_WILLENTERBACKGROUND: Suspend(true); break;
    case SDL_APP_DIDENTERFOREGROUND: Suspend(false); break;
    case SDL_APP_TERMINATING:
    case SDL_QUIT: events_.emplace_back(platform::CloseEvent{}); break;
    default: break;
  }
}

std::optional<platform::InputEvent> InputTranslator::Next() {
  if (events_.empty()) return std::nullopt;
  const platform::InputEvent event = events_.front();
  events_.pop_front();
  return event;
}

void InputTranslator::TakeWindowEvent(Uint8 what) {
  switch (what) {
    case SDL_WINDOWEVENT_FOCUS_GAINED: events_.emplace_back(platform::FocusEvent{true}); break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      events_.emplace_back(platform::FocusEvent{false});
      EndPresses();
      break;
    case SDL_WINDOWEVENT_HIDDEN:
    case SDL_WINDOWEVENT_MINIMIZED: Suspend(true); break;
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED: Suspend(false); break;
    default: break;
  }
}

void InputTranslator::TakeKey(const SDL_KeyboardEvent& key) {
  const std::optional<Key> known = KeyOf(key.keysym.sym);
  if (!known || key.repeat != 0) return;
  events_.emplace_back(platform::KeyEvent{*known, key.type == SDL_KEYDOWN});
}

void InputTranslator::TakeFinger(Action action, const SDL_TouchFingerEvent& touch,
                                 const WindowSize& window) {
  if (touch.touchId == SDL_MOUSE_TOUCHID) return;  // the echo of the mouse
  const auto held = std::ranges::find_if(presses_, [&](const auto& entry) {
    return entry.first != PointerEvent::kMouse && entry.second.finger == touch.fingerId;
  });
  int pointer = 0;
  if (held != presses_.end()) {
    pointer = held->first;
  } else if (action == Action::Down) {
    while (presses_.contains(pointer)) ++pointer;
  } else {
    return;
  }
  Point(action, pointer, {touch.fingerId, Vec2(touch.x, 1 - touch.y) * window.pixels});
}

void InputTranslator::Point(Action action, int pointer, const Press& press) {
  const bool held = presses_.contains(pointer);
  if ((action == Action::Down && held) || (action == Action::Up && !held)) return;
  if (action == Action::Up) {
    presses_.erase(pointer);
  } else if (action == Action::Down || held) {
    presses_[pointer] = press;
  }
  events_.emplace_back(PointerEvent{action, pointer, press.position});
}

void InputTranslator::Suspend(bool suspended) {
  if (suspended == suspended_) return;
  suspended_ = suspended;
  events_.emplace_back(platform::SuspendEvent{suspended});
  if (suspended) EndPresses();
}

void InputTranslator::EndPresses() {
  for (const auto& [pointer, press] : presses_) {
    events_.emplace_back(PointerEvent{Action::Up, pointer, press.position});
  }
  presses_.clear();
}

}  // namespace lollimar::desktop
