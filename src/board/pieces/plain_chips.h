// The pieces that are not power-ups.
#pragma once

#include "board/pieces/chip_logic.h"

namespace lollimar {

// A coloured sweet. When the level still wants its colour, it flies to that target's icon.
class SimpleChip : public IChipLogic {
 public:
  Routine Destroying() override;
  std::string GetChipType() const override { return std::string(kSimpleChipType); }
  bool IsMatchable() const override { return true; }
  int GetPotencial() const override { return 1; }

 private:
  Routine FlyingTo(Handle<Object> icon);
};

// Never matched: crushed by a match beside it or by a power-up.
class StoneChip : public IChipLogic {
 public:
  Routine Destroying() override;
  std::string GetChipType() const override { return std::string(kStoneType); }
  bool IsMatchable() const override { return false; }
  int GetPotencial() const override { return 1; }
};

// Cannot be crushed: it is collected when it comes to rest on a sugar exit.
class SugarChip : public IChipLogic {
 public:
  // The sugar pieces that exist, those still dropping off the screen included.
  static inline SceneStatic<int> live_count;

  Routine Destroying() override;
  std::string GetChipType() const override { return std::string(kSugarType); }
  bool IsMatchable() const override { return false; }
  int GetPotencial() const override { return 0; }
  std::vector<std::string> GetClipNames() const override { return {}; }

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnUpdate() override;
  void OnDisable() override;
  void OnDestroy() override { --*live_count; }
};

}  // namespace lollimar
