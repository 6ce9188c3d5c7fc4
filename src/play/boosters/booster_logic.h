// The boosters that act on the running level. Spoon, finger and hand each live as an object of
// their own from the tap until the next page change, and cost nothing until their effect is made.
#pragma once

#include "engine/core/component.h"
#include "engine/core/scene_static.h"

namespace lollimar {

class Animator;
class Chip;
class Slot;
enum class Side;

class IBoosterLogic : public Component {
 public:
  static constexpr const char* kClip = "Use";

  bool turnOffController = true;  // no swipes while the booster is at work
  Handle<Animator> picture;       // holds kClip; its object is hidden until then

 protected:
  virtual Routine Logic() = 0;

  static void TurnController(bool on);
  // Waits for a tap on a cell that suits.
  static Routine Picking(Handle<Slot>& target, bool (*suits)(const Slot&));
  void ShowPictureAt(const Slot& slot, float angle = 0) const;
  Routine PictureEnding() const;

  void OnDisable() override;

 private:
  void OnCreate() override;
  void OnEnable() override;
  Routine Running();
  void Disable(const std::string& page);
};

// The spoon crushes one cell.
class BoosterCut : public IBoosterLogic {
 public:
  static constexpr const char* kTemplate = "BoosterCut";
  static constexpr float kStrikeSeconds = 0.91F;

 private:
  Routine Logic() override;
};

// The finger turns a plain piece into a random power-up.
class BoosterFinger : public IBoosterLogic {
 public:
  static constexpr const char* kTemplate = "BoosterFinger";
  static constexpr float kSpellSeconds = 2;

 private:
  Routine Logic() override;
};

// The hand makes one swap that always stands and costs no move. It is aimed by a swipe, so its
// `turnOffController` must be false. Its clip shows a swipe towards the bottom.
class BoosterSwitch : public IBoosterLogic {
 public:
  static constexpr const char* kTemplate = "BoosterSwitch";
  static constexpr float kReachSeconds = 0.5F;

 private:
  Routine Logic() override;
  void OnDisable() override;
  void Pick(Chip* swiped, Side towards);

  Handle<Chip> a;
  Handle<Chip> b;
  Side side{};
};

// The shaker forces a shuffle. It sits on its button, which calls it by name.
class BoosterShake : public Component {
 public:
  static constexpr const char* kActivate = "BoosterActivate";
  static inline SceneStatic<bool> busy;

  static void BoosterActivate();

 private:
  void OnCall(std::string_view method, const std::string& argument) override;
};

}  // namespace lollimar
