// Turns the player's drags on the board into requests for a swap.
#pragma once

#include <functional>
#include <map>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/scene_static.h"

namespace lollimar {

class Camera;
class Chip;
class Slot;
enum class Side;

class ControlAssistant : public Component {
 public:
  using SwapAction = std::function<void(Chip*, Side)>;

  // How one of the first levels went, as logged on the Windows store build.
  struct CompletionStatus {
    int UserLevelMatchesCount = 0;
    bool Completed = false;
  };

  static inline Handle<ControlAssistant> main;
  // What a swipe does: Chip::Swap, unless a booster has taken it over.
  static inline SceneStatic<SwapAction> swap;

  Handle<Camera> controlCamera;

  // The cell under the pointer, or null. Answers while the component is switched off too.
  Slot* GetSlotFromTouch() const;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDisable() override { pressedSlot = nullptr; }
  void OnFocus(bool focused) override;
  void OnQuit() override;

  void Swipe(Vec2 drag) const;
  void LoadCompletionLog();
  void SaveCompletionLog() const;

  Handle<Slot> pressedSlot;
  Vec2 pressPoint{0, 0};
  bool isMobilePlatform = false;
  std::map<int, CompletionStatus> _levelsCompletionStatus;
};

}  // namespace lollimar
