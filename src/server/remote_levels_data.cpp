/*
 * Keeps the server's changes to levels and lays them over the level definitions. Data comes in
 * through an event or, at creation, from the preferences; it is parsed first and stored only if it
 * is new. Along with it goes the first level that it may change, fixed when the data arrived, so a
 * restart does not move that boundary. ApplyTo writes the changes into a level, while StarScoresOf
 * works out the star scores alone and leaves the level as it is.
 */
#include "server/remote_levels_data.h"

#include <algorithm>

#include "board/levels/level_profile.h"
#include "engine/core/log.h"
#include "engine/data/json.h"
#include "engine/services/preferences.h"
#include "events/events_mngr.h"
#include "profile/prefs_mngr.h"
#include "profile/profile_assistant.h"
#include "profile/saturating_add.h"
#include "server/server_keys.h"

namespace lollimar {
namespace {

std::string FirstLevelKey() { return PrefsMngr::Pref(ServerKey::Prefixed::kFirstOverriddenLevel); }

// 0 or less means that the server leaves this score alone.
void OverrideStar(int& score, int wanted) {
  if (wanted > 0) score = wanted;
}

StarScores ChangedStars(const LevelProfile& level, const LevelsData* entry) {
  StarScores stars{level.firstStarScore, level.secondStarScore, level.thirdStarScore};
  if (entry != nullptr) {
    OverrideStar(stars.first, entry->FirstStar);
    OverrideStar(stars.second, entry->SecondStar);
    OverrideStar(stars.third, entry->ThirdStar);
  }
  // A first star raised above the others raises them too, or a level could be lost with three.
  stars.second = std::max(stars.second, SaturatingAdd(stars.first, 1));
  // Uses the second score as just raised. Stars of 100, 200 and 300 with a new first star of 250
  // become 250, 251 and 300: the third already lies above 252 and stays.
  stars.third = std::max(stars.third, SaturatingAdd(stars.second, 1));
  return stars;
}

}  // namespace

void RemoteLevelsData::OnCreate() {
  main = this;
  // With -1, the check in ChangeOf holds back no level numbered 0 or above. New data replaces it
  // with a real boundary.
  if (!Prefs().HasKey(FirstLevelKey())) Prefs().SetInt(FirstLevelKey(), -1);
  EventsMngr::OnNewLevelsDataAvailable.Subscribe(
      this, &RemoteLevelsData::PopulatelevelsDataReceivedFromServer);
  // The empty text loads what an earlier run has stored.
  PopulatelevelsDataReceivedFromServer({});
}

void RemoteLevelsData::PopulatelevelsDataReceivedFromServer(const std::string& dataFromServer) {
  Preferences& prefs = Prefs();
  const std::string dataKey = PrefsMngr::Pref(ServerKey::Prefixed::kLevelsData);
  const bool isNew = !dataFromServer.empty();
  const std::string text = isNew ? dataFromServer : prefs.GetString(dataKey);
  if (text.empty()) return;
  try {
    // Parsing comes before any write, so unreadable text replaces neither the data in use nor the
    // stored copy.
    levelsDataFromServer = LevelsDataFromServer::Parse(text);
  } catch (const DataError& error) {
    Log::Warning("{}", error.what());
    return;
  }

  if (isNew) {
    prefs.SetString(dataKey, text);
    // The player's present level keeps its rules: a player at level 12 gets changes from level 13
    // on.
    prefs.SetInt(FirstLevelKey(), SaturatingAdd(ProfileAssistant::main->PlayerLevel(), 1));
    prefs.SetInt(PrefsMngr::Pref(ServerKey::Prefixed::kLevelsVersion),
                 levelsDataFromServer.LevelsVersion);
  }
  // The boundary always comes from the preference, also for reloaded data, whatever the parsed
  // text held.
  levelsDataFromServer.LevelFromWhereCanRemotlyChangeData = prefs.GetInt(FirstLevelKey());
}

// The result points into levelsDataFromServer, so it must not be kept beyond the next arrival of
// data.
const LevelsData* RemoteLevelsData::ChangeOf(const LevelProfile& level) const {
  if (level.level < levelsDataFromServer.LevelFromWhereCanRemotlyChangeData) return nullptr;
  const std::vector<LevelsData>& entries = levelsDataFromServer.LevelsData;
  const auto entry = std::ranges::find(entries, level.levelUID, &LevelsData::levelUID);
  return entry == entries.end() ? nullptr : &*entry;
}

void RemoteLevelsData::ApplyTo(LevelProfile& level) const {
  const LevelsData* entry = ChangeOf(level);
  if (entry == nullptr) return;

  // A count of 0, no colours or an empty lock text each leave the level's own value standing.
  if (const int limit = CountOfSteps(entry->steps); limit > 0) level.limit = limit;
  if (entry->Colors > 0) level.targetColorCount = entry->Colors;
  if (!entry->ChipLock.empty()) level.chipLock = entry->ChipLock;
  const StarScores stars = ChangedStars(level, entry);
  level.firstStarScore = stars.first;
  level.secondStarScore = stars.second;
  level.thirdStarScore = stars.third;
}

StarScores RemoteLevelsData::StarScoresOf(const LevelProfile& level) {
  return ChangedStars(level, main ? main->ChangeOf(level) : nullptr);
}

}  // namespace lollimar
