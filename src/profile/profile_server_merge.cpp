// ProfileAssistant: merging the progress that the game server has kept for this player.
#include <algorithm>

#include "board/levels/level.h"
#include "engine/core/log.h"
#include "engine/data/json.h"
#include "engine/services/preferences.h"
#include "events/events_mngr.h"
#include "profile/item_counter.h"
#include "profile/prefs_mngr.h"
#include "profile/profile_assistant.h"
#include "profile/profile_keys.h"
#include "profile/saturating_add.h"
#include "server/srv_manager.h"
#include "shell/map/level_map.h"

namespace lollimar {
namespace {

constexpr int kLargestUnrewardedRating = 9;  // coins

// Reads an object whose member names may come in any case, and whose numbers may be quoted.
class LenientRecord {
 public:
  explicit LenientRecord(const Json& json) : members_(json.Members()) {}

  // Compares both names in lower case and returns the first match in member order. An absent name
  // gives a null value, which Int and String turn into their defaults.
  Json operator[](std::string_view name) const {
    const std::string wanted = ToLower(name);
    for (const auto& [member, value] : members_) {
      if (ToLower(member) == wanted) return value;
    }
    return {};
  }

  // A missing member and an explicit null both give the fallback. A quoted "12" is read as 12, and
  // a value that is not a quoted number is left to AsInt.
  int Int(std::string_view name, int fallback) const {
    const Json value = (*this)[name];
    if (value.IsNull()) return fallback;
    const auto quoted = value.IsString() ? ParseInt(value.AsString()) : std::nullopt;
    return quoted ? *quoted : value.AsInt();
  }

  std::string String(std::string_view name) const {
    const Json value = (*this)[name];
    return value.IsNull() ? std::string() : value.AsString();
  }

 private:
  std::vector<std::pair<std::string, Json>> members_;
};

}  // namespace

// The members of the server's record that the merge uses.
struct ProfileAssistant::RootPlayerProgression {
  struct PlayerLevel {
    std::string LevelUID;
    int Level;
    int Score;
  };

  explicit RootPlayerProgression(const LenientRecord& record)
      : GameLevel(record.Int("GameLevel", -1)),
        GameScore(record.Int("GameScore", -1)),
        Rated(record.String("Rated")),
        RatedVersion(record.Int("RatedVersion", -1)),
        RatingReward(record.Int("RatingReward", 0)) {
    // Each source is raised to at least 0 before it is added, so a negative one cannot eat into
    // the others: 30, -5 and 20 give 50.
    for (const char* source : {"CoinsToRedeem", "FBRewardToRedeem", "SharingRewardToRedeem"}) {
      coinsToRedeem = SaturatingAdd(coinsToRedeem, std::max(0, record.Int(source, 0)));
    }
    for (const Json& item : record["PlayerProgressionData"].Items()) {
      const LenientRecord level(item);
      PlayerProgressionData.push_back(
          {level.String("LevelUID"), level.Int("Level", -1), level.Int("Score", 0)});
    }
  }

  void RestoreRating() const {
    const std::string answer = ToLower(Rated);
    const bool answered = answer.starts_with("yes") || answer.starts_with("no");
    // Only the start of the answer counts, in any case. An answer given for a version older than
    // the running app is not restored, and the local rating entries then stay as they are.
    if (answered && RatedVersion >= SrvManager::AppVersionShort()) {
      Prefs().SetInt(ProfileKey::kRated, 1);
      Prefs().SetString(ProfileKey::kRatedState, Rated);
      Prefs().SetInt(ProfileKey::kRatedVersion, RatedVersion);
    }
    // A reward of 10 coins or more switches the rating gift off, while 9 or less leaves the
    // setting alone.
    if (RatingReward > kLargestUnrewardedRating) {
      Prefs().SetBool(PrefsMngr::Pref(ProfileKey::kGiveRatingGift), false);
    }
  }

  int GameLevel;
  int GameScore;
  std::string Rated;
  int RatedVersion;
  int RatingReward;
  int coinsToRedeem = 0;  // from all sources
  std::vector<PlayerLevel> PlayerProgressionData;
};

// The whole record is read into progression before anything is changed. A blank reply, or a
// DataError from parsing or from a member, therefore returns with the profile and the first-pass
// flag untouched.
void ProfileAssistant::UpdateLocalUserDataFromServerResult(const std::string& reply) {
  if (IsBlank(reply)) return;
  std::optional<RootPlayerProgression> progression;
  try {
    const Json json = Json::Parse(reply, "The saved progress from the server");
    if (!json.IsNull()) progression.emplace(LenientRecord(json));
  } catch (const DataError& error) {
    Log::Warning("{}", error.what());
    return;
  }
  // A player whom the server knows is not new, even on a fresh installation.
  Prefs().SetInt(PrefsMngr::Pref(ProfileKey::kFirstPass), 1);
  if (progression) main->Merge(*progression);
}

// Progress only moves forward here: a level or score from the server is taken when it beats the
// local one. Coins are different, as they are added to the gift balance on each merge that carries
// any.
void ProfileAssistant::Merge(const RootPlayerProgression& progression) {
  EnsureLoaded();
  // The server's game score comes along only with a higher level. At an equal or lower level both
  // local values stay.
  if (local_profile->current_level < progression.GameLevel) {
    local_profile->current_level = progression.GameLevel;
    local_profile->GameScoreFromServer = progression.GameScore;
  }
  progression.RestoreRating();
  MergeLevelResults(progression);
  // Without this check, a reply that carries no coins would still open the reward popup.
  if (progression.coinsToRedeem > 0) {
    AddToGift(progression.coinsToRedeem);
    showCoinsRewardPopup(progression.coinsToRedeem);
  }

  ItemCounter::RefreshAll();
  TryToSaveProfile();
  // The merge can run while no map exists. The results are merged by now, so a map that does exist
  // is refreshed from the new values.
  if (LevelMap::main) {
    LevelMap::main->UpdateMapParameters();
    LevelMap::main->Refresh();
  }
  EventsMngr::SendLevelsSynchronized();
}

void ProfileAssistant::MergeLevelResults(const RootPlayerProgression& progression) {
  for (const auto& result : progression.PlayerProgressionData) {
    // An equal score is skipped too. Against a local 900, a 900 from the server changes nothing
    // and a 1200 goes on to RestoreScore.
    if (result.Score <= local_profile->GetLevelScore(result.Level)) continue;
    RestoreScore(result.Level, result.LevelUID, result.Score);
  }
}

void ProfileAssistant::RestoreScore(int level, const std::string& levelUID, int score) {
  const LevelProfile* definition = Level::Find(level);
  // The number alone does not identify a level. A score is dropped when the level now under that
  // number has another UID, or when there is no such level.
  if (definition == nullptr || definition->levelUID != levelUID) return;
  local_profile->SaveLevelScore(level, score);
  RecordWin(level, score);
}

}  // namespace lollimar
