/*
 * Looks up a star's score in the current level, so a level must be loaded before calling.
 */
#include "play/displays/star_type.h"

#include "board/levels/level_profile.h"

namespace lollimar {

int StarScore(StarType star) {
  const LevelProfile& level = *LevelProfile::main;
  if (star == StarType::First) return level.firstStarScore;
  return star == StarType::Second ? level.secondStarScore : level.thirdStarScore;
}

}  // namespace lollimar
