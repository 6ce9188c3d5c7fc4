// What the player and the window system do, as a stream of events.
#pragma once

#include <optional>
#include <variant>

#include "platform/geometry.h"
#include "platform/service.h"

namespace lollimar::platform {

enum class Key { Escape, F11, Enter, Space, Backspace };

struct PointerEvent {
  enum class Action { Down, Move, Up };
  static constexpr int kMouse = -1;  // the left button; fingers count from 0

  Action action = Action::Move;
  int pointer = kMouse;
  Vec2 position{0, 0};  // pixels, y running up from the bottom left corner
};
struct WheelEvent {
  float notches = 0;  // positive when turned up
};
struct KeyEvent {
  Key key = Key::Escape;
  bool down = false;
};
struct FocusEvent {
  bool focused = false;
};
// The window was minimised or the app sent to the background, or it came back.
struct SuspendEvent {
  bool suspended = false;
};
// The window was closed or the process was asked to end.
struct CloseEvent {};

using InputEvent =
    std::variant<PointerEvent, WheelEvent, KeyEvent, FocusEvent, SuspendEvent, CloseEvent>;

class InputSource : public Service {
 public:
  virtual std::optional<InputEvent> Next() = 0;
};

}  // namespace lollimar::platform
