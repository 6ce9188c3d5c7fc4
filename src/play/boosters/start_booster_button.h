// The level popup's boosters: toggles that equip them for the next start, and their lock.
#pragma once

#include <string>
#include <vector>

#include "engine/core/scene_static.h"
#include "play/boosters/booster_offer.h"

namespace lollimar {

class SUBoosterButton : public BoosterOffer {
 public:
  // The item ids equipped for the next start, each at most once.
  static inline SceneStatic<std::vector<std::string>> bag;

  // Puts the equipped boosters to work on the field that has just been built.
  static void Generate(Object& parent);

  Handle<Object> selected;
  Handle<Object> unselected;

  bool equiped() const;
  // Also remembers the choice for later levels.
  void Choose(bool equip);

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnClick() override;
  Routine AfterInfo() override;
  void SetEquiped(bool equip);
};

// Keeps the SUBoosterButton beside it unusable on early levels. Add it after the button.
class SUBoosterLocker : public Component {
 public:
  int unlockFrom = 5;
  Sprite lockedIcon;

 private:
  void OnStart() override;
  void OnEnable() override;

  Handle<Image> icon;
  Sprite unlockedIcon;
};

}  // namespace lollimar
