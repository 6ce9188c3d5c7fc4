// Turns SDL's events into the game's, so that every press that begins also ends, exactly once.
#pragma once

#include <SDL_events.h>

#include <deque>
#include <map>
#include <optional>

#include "platform/input_source.h"

namespace lollimar::desktop {

struct WindowSize {
  Vec2 points{1, 1};  // what mouse positions are given in
  Vec2 pixels{1, 1};
};

class InputTranslator {
 public:
  void Take(const SDL_Event& event, const WindowSize& window);
  std::optional<platform::InputEvent> Next();
  bool empty() const { return events_.empty(); }

 private:
  using Action = platform::PointerEvent::Action;
  struct Press {
    SDL_FingerID finger = 0;
    Vec2 position{0, 0};
  };

  void TakeWindowEvent(Uint8 what);
  void TakeKey(const SDL_KeyboardEvent& key);
  void TakeFinger(Action action, const SDL_TouchFingerEvent& touch, const WindowSize& window);
  void Point(Action action, int pointer, const Press& press);
  void Suspend(bool suspended);
  void EndPresses();

  std::deque<platform::InputEvent> events_;
  std::map<int, Press> presses_;  // by pointer
  bool suspended_ = false;
};

}  // namespace lollimar::desktop
