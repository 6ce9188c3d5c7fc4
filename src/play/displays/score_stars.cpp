/*
 * Fills stars from scores and saved progress. ScoreStar goes back to empty when enabled, then
 * samples either the running score or the saved best until the star fills, after which it stops
 * checking. ScoreStarFromMemory reads the saved star count on each Resresh and picks the matching
 * badge.
 */
#include "play/displays/score_stars.h"

#include <algorithm>
#include <array>

#include "board/levels/level_profile.h"
#include "engine/animation/animator.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/ui/graphics.h"
#include "play/session_assistant.h"
#include "profile/profile_assistant.h"

namespace lollimar {
namespace {

constexpr double kSampleSeconds = 0.5;

int BestScore(int level) {
  const UserProfile* profile = ProfileAssistant::LoadedProfile();
  return profile != nullptr ? profile->GetLevelScore(level) : 0;
}

}  // namespace

void ScoreStar::OnCreate() {
  image = object().Require<Image>();
  anim = object().Get<Animator>();
}

void ScoreStar::OnEnable() {
  filled = false;
  lastUpdate = 0;
  if (anim) anim->SetEnabled(false);
  if (emptyStar) {
    image->sprite = emptyStar;
  } else {
    image->SetEnabled(false);
  }
}

void ScoreStar::OnUpdate() {
  // Checked at half-second intervals on unscaled time, so a slowed game clock does not hold the
  // star back.
  if (filled || lastUpdate + kSampleSeconds > Time::Unscaled() || !LevelProfile::main) return;
  lastUpdate = Time::Unscaled();

  if (fromCurrentScore) {
    filled = StarScore(starType) <= SessionAssistant::main->_currentScore;
  } else {
    // StarType starts at 0, so with 2 saved stars First and Second fill (0 < 2, 1 < 2), while
    // Third still needs its score.
    const int level = LevelProfile::main->level;
    // Reaching the score is enough here, but the badge's stars, won under other star scores, count.
    filled = StarScore(starType) <= BestScore(level) ||
             static_cast<int>(starType) < ScoreStarFromMemory::HowManyStars(level);
  }
  if (!filled) return;
  if (anim) anim->SetEnabled(true);
  // OnEnable has switched the image off if there is no emptyStar.
  image->SetEnabled(true);
  image->sprite = fullStar;
}

int ScoreStarFromMemory::HowManyStars(int level) { return ProfileAssistant::StarsOfLevel(level); }

void ScoreStarFromMemory::OnCreate() {
  image = object().Get<Image>();
  srenderer = object().Get<SpriteRenderer>();
}

void ScoreStarFromMemory::Resresh() {
  // Indexed by star count: entry 0 is an empty sprite, for which the Image is switched off below.
  const std::array badges{Sprite(), oneStar, twoStar, threeStar};
  // Whatever a save says, no badge shows more stars than it has pictures for.
  const int stars = std::clamp(HowManyStars(), 0, static_cast<int>(badges.size()) - 1);
  const Sprite badge = badges.at(static_cast<std::size_t>(stars));
  if (image) {
    image->SetEnabled(static_cast<bool>(badge));
    image->sprite = badge;
  }
  if (srenderer) srenderer->sprite = badge;
}

}  // namespace lollimar
