/*
 * Tells from a cell's tags whether it is a sugar exit, and copies designs with levelID set to -1.
 */
#include "board/levels/level_profile.h"

#include <algorithm>

namespace lollimar {

bool SlotSettings::IsSugarExit() const {
  return std::find(tags.begin(), tags.end(), "SugarDrop") != tags.end();
}

LevelProfile LevelProfile::GetClone() const {
  LevelProfile clone = *this;
  clone.levelID = -1;
  return clone;
}

}  // namespace lollimar
