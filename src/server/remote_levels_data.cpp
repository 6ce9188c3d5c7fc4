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

void OverrideStar(int& score, int wanted, int scoreOfStarBelow) {
  if (wanted > 0) score = std::max(wanted, SaturatingAdd(scoreOfStarBelow, 1));
}

}  // namespace

void RemoteLevelsData::OnCreate() {
  main = this;
  if (!Prefs().HasKey(FirstLevelKey())) Prefs().SetInt(FirstLevelKey(), -1);
  EventsMngr::OnNewLevelsDataAvailable.Subscribe(
      this, &RemoteLevelsData::PopulatelevelsDataReceivedFromServer);
  PopulatelevelsDataReceivedFromServer({});
}

void RemoteLevelsData::PopulatelevelsDataReceivedFromServer(const std::string& dataFromServer) {
  Preferences& prefs = Prefs();
  const std::string dataKey = PrefsMngr::Pref(ServerKey::Prefixed::kLevelsData);
  const bool isNew = !dataFromServer.empty();
  const std::string text = isNew ? dataFromServer : prefs.GetString(dataKey);
  if (text.empty()) return;
  try {
    levelsDataFromServer = LevelsDataFromServer::Parse(text);
  } catch (const DataError& error) {
    Log::Warning("{}", error.what());
    return;
  }

  if (isNew) {
    prefs.SetString(dataKey, text);
    prefs.SetInt(FirstLevelKey(), SaturatingAdd(ProfileAssistant::main->PlayerLevel(), 1));
    prefs.SetInt(PrefsMngr::Pref(ServerKey::Prefixed::kLevelsVersion),
                 levelsDataFromServer.LevelsVersion);
  }
  levelsDataFromServer.LevelFromWhereCanRemotlyChangeData = prefs.GetInt(FirstLevelKey());
}

void RemoteLevelsData::ApplyTo(LevelProfile& level) const {
  if (level.level < levelsDataFromServer.LevelFromWhereCanRemotlyChangeData) return;
  const std::vector<LevelsData>& entries = levelsDataFromServer.LevelsData;
  const auto entry = std::ranges::find(entries, level.levelUID, &LevelsData::levelUID);
  if (entry == entries.end()) return;

  if (const int limit = CountOfSteps(entry->steps); limit > 0) level.limit = limit;
  if (entry->Colors > 0) level.targetColorCount = entry->Colors;
  if (!entry->ChipLock.empty()) level.chipLock = entry->ChipLock;
  OverrideStar(level.firstStarScore, entry->FirstStar, 0);
  OverrideStar(level.secondStarScore, entry->SecondStar, level.firstStarScore);
  OverrideStar(level.thirdStarScore, entry->ThirdStar, level.secondStarScore);
}

}  // namespace lollimar
