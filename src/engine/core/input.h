// The pointer and keys as they stand in this step. Positions are screen pixels, y running up.
//
// The mouse and the first finger mirror each other, so code written for either works with both.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/handle.h"
#include "platform/input_source.h"

namespace lollimar {

class Object;
class PointerHandler;
using platform::Key;

struct Touch {
  int fingerId = 0;
  Vec2 position{0, 0};
  Vec2 delta{0, 0};  // since the last step
  bool began = false;
  bool ended = false;  // lifted in this step; gone in the next
};

class Input {
 public:
  static Input& Current();

  Vec2 mousePosition() const { return position_; }
  bool mouseDown() const { return !touches_.empty() && touches_.front().began; }
  bool mouseHeld() const { return !touches_.empty() && !touches_.front().ended; }
  bool mouseUp() const { return !touches_.empty() && touches_.front().ended; }
  float wheel() const { return wheel_; }
  const std::vector<Touch>& touches() const { return touches_; }

  bool KeyDown(Key key) const { return Saw(key, true); }
  bool KeyUp(Key key) const { return Saw(key, false); }

  // Whether a widget that blocks the pointer lies under it.
  bool PointerOverWidget() const;

 private:
  friend class Scene;

  void BeginStep();
  // False when the event has to wait for the next step: a press and its release never share one,
  // so that even the quickest tap or flick is seen.
  bool Apply(const platform::PointerEvent& event);
  void DispatchToWidgets();
  bool Saw(Key key, bool down) const;

  Vec2 position_{0, 0};
  float wheel_ = 0;
  std::vector<Touch> touches_;
  std::vector<platform::KeyEvent> keys_;
  Handle<PointerHandler> pressed_;
};

}  // namespace lollimar
