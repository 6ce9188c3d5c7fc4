// The registry of levels, and the step from picking one on the map to its popup.
#pragma once

#include <map>
#include <string>

#include "board/levels/level_profile.h"
#include "engine/core/component.h"
#include "engine/core/scene_static.h"

namespace lollimar {

// Registers its design under its place among its siblings, counted from 1, and then goes.
class Level : public Component {
 public:
  static inline SceneStatic<std::map<int, LevelProfile>> all;

  explicit Level(const LevelProfile& design) : profile(design) {}

  LevelProfile profile;

  // Selects a level and opens its popup. Does nothing while a panel animates, or for a number
  // that no level has.
  static void LoadLevel(int key, bool canTryToShowRateIt);
  static const std::string& GetLevelUID(int number) { return all->at(number).levelUID; }
  // Null for a number that no level has.
  static const LevelProfile* Find(int number) {
    const auto found = all->find(number);
    return found != all->end() ? &found->second : nullptr;
  }

 private:
  void OnCreate() override;
};

}  // namespace lollimar
