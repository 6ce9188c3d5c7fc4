// Loading, saving and the played levels. The balances, the lives and the server merge have files
// of their own.
#include "profile/profile_assistant.h"

#include <algorithm>

#include "board/levels/level.h"
#include "engine/core/log.h"
#include "engine/data/json.h"
#include "engine/services/preferences.h"
#include "events/events_mngr.h"
#include "profile/item_counter.h"
#include "profile/profile_keys.h"
#include "profile/user_profile_utils.h"
#include "server/remote_levels_data.h"
#include "shell/map/level_map.h"
#include "shell/screens/ui_assistant.h"
#include "social/friends/players_manager.h"

namespace lollimar {
namespace {

constexpr int kFirstVersionWithStars = 140;

// The version alone does not tell: a save that holds the copy of the stars is in the present form,
// and nothing would rebuild the stars that the recovery drops.
bool IsOldSave(const Preferences& prefs) {
  return prefs.GetInt(ProfileKey::kRegisteredVersion) < kFirstVersionWithStars &&
         !prefs.HasKey(ProfileKey::kLevelsStars);
}

}  // namespace

void ProfileAssistant::OnCreate() {
  main = this;
  // Each page shown saves the profile, so progress reaches the device without every change having
  // to ask for it.
  UIAssistant::onShowPage.Subscribe(this, &ProfileAssistant::TryToSaveProfile);
  PlayersManager::OnSocialLoggedIn.Subscribe(this, &ProfileAssistant::OnSocialLoggedIn);
  EventsMngr::OnLevelPlayed.Subscribe(this, &ProfileAssistant::EventsMngr_OnLevelPlayed);
}

void ProfileAssistant::OnStart() {
  // Must come first: the steps below use local_profile without a null check.
  EnsureLoaded();
  LoadPlayedLevels();
  StartLifeSystem();

  const std::string socialId = Prefs().GetString(ProfileKey::kSocialUserId);
  // A blank stored id must not replace the one the profile already carries.
  if (!IsBlank(socialId)) local_profile->facebookID = socialId;
  EventsMngr::OnUserFBLogin.Subscribe(this, [this](bool success, const std::string& userId) {
    if (!success || userId.empty()) return;
    local_profile->facebookID = userId;
    SaveUserInventory();
  });

  if (local_profile->current_level > 1 && !Prefs().HasKey(ProfileKey::kLevelsStars)) RebuildStars();
  // Counters that were enabled before the profile was read still show 0.
  ItemCounter::RefreshAll();
}

void ProfileAssistant::InitializeLocalProfile() {
  Preferences& prefs = Prefs();
  // A registered version without the kRecovered mark means an earlier run left data that has not
  // been looked at yet. The mark is set whether or not the save proves old, so the check happens
  // once; a device with no registered version skips it.
  if (!prefs.HasKey(ProfileKey::kRecovered) && prefs.HasKey(ProfileKey::kRegisteredVersion)) {
    if (IsOldSave(prefs)) UserProfileUtils::RecoverValuesFromOldSystem();
    prefs.SetBool(ProfileKey::kRecovered, true);
  }
  // Reads the device only after the recovery, so that the profile is built from the recovered
  // values.
  local_profile = std::make_unique<UserProfile>(UserProfileUtils::ReadProfileFromDevice());
}

void ProfileAssistant::EnsureLoaded() {
  if (!local_profile) InitializeLocalProfile();
}

void ProfileAssistant::TryToSaveProfile(const std::string& /*page*/) {
  // A direct save also answers a pending request, so OnLateUpdate does not write the same profile
  // again.
  saveWanted_ = false;
  if (local_profile) UserProfileUtils::WriteProfileOnDevice(*local_profile);
}

// Only raises a flag; OnLateUpdate does the writing, which turns many changes in one step into a
// single save.
void ProfileAssistant::SaveUserInventory() { saveWanted_ = true; }

void ProfileAssistant::OnLateUpdate() {
  if (saveWanted_) TryToSaveProfile();
}

void ProfileAssistant::ClearData() {
  local_profile = std::make_unique<UserProfile>();
  _userPlayedLevels.clear();
  Prefs().DeleteAll();
  // The empty profile is written after DeleteAll, which would otherwise erase it again.
  TryToSaveProfile();
  if (LevelMap::main) LevelMap::main->UpdateMapParameters();
  ItemCounter::RefreshAll();
}

// Tests the highest threshold first, and strictly: with thresholds of 100, 200 and 300, a score of
// 200 earns 1 star and 201 earns 2. An unknown level earns none.
int ProfileAssistant::GetStarsCountForLevel(int level, int score) {
  const LevelProfile* definition = Level::Find(level);
  if (definition == nullptr) return 0;
  const StarScores stars = RemoteLevelsData::StarScoresOf(*definition);
  if (score > stars.third) return 3;
  if (score > stars.second) return 2;
  return score > stars.first ? 1 : 0;
}

int ProfileAssistant::StarsOfLevel(int level) {
  const UserProfile* profile = LoadedProfile();
  if (profile == nullptr || Level::Find(level) == nullptr) return 0;
  // If raised thresholds make the best score worth 1 star but 2 are stored, the level keeps 2.
  return std::max(GetStarsCountForLevel(level, profile->GetLevelScore(level)),
                  profile->GetLevelStars(level));
}

void ProfileAssistant::RebuildStars() {
  for (const auto& [level, score] : local_profile->score) {
    // Only levels below current_level count as passed: at current_level 5, the stars of levels 1
    // to 4 are worked out and any score for level 5 or above is passed over.
    if (level >= local_profile->current_level || Level::Find(level) == nullptr) continue;
    local_profile->stars[level] = GetStarsCountForLevel(level, score);
  }
  local_profile->StoreStarsCopy();
}

void ProfileAssistant::LoadPlayedLevels() {
  // RecordWin stores the list through UpdateUserPlayedLevels, so once a known level has been
  // recorded the key exists and later starts take the path below.
  if (!Prefs().HasKey(ProfileKey::kPlayedLevels)) {
    // A save from before the list was kept has only the best scores.
    for (const auto& [level, score] : local_profile->score) RecordWin(level, score);
    return;
  }
  const std::string text = Prefs().GetString(ProfileKey::kPlayedLevels);
  if (text.empty()) return;
  try {
    // Collected apart and moved over only when every entry has been read, so a DataError halfway
    // leaves _userPlayedLevels untouched instead of partly filled.
    std::vector<UserLevel> levels;
    for (const Json& level : Json::Parse(text, ProfileKey::kPlayedLevels).Items()) {
      levels.push_back(UserLevel::FromJson(level));
    }
    _userPlayedLevels = std::move(levels);
  } catch (const DataError& error) {
    Log::Warning("{}", error.what());
  }
}

void ProfileAssistant::RecordWin(int level, int score) {
  const LevelProfile* definition = Level::Find(level);
  // The win needs the levelUID of the definition, so a level that cannot be found is not recorded.
  if (definition == nullptr) return;
  UserLevel win;
  win.LevelUID = definition->levelUID;
  win.Level = level;
  win.Score = score;
  win.Won = true;
  UpdateUserPlayedLevels(win);
}

void ProfileAssistant::UpdateUserPlayedLevels(const UserLevel& result) {
  // The list holds one entry per level number; a further result for the same level is merged into
  // it and not appended.
  const auto known = std::ranges::find(_userPlayedLevels, result.Level, &UserLevel::Level);
  if (known == _userPlayedLevels.end()) {
    _userPlayedLevels.push_back(result);
  } else {
    known->Merge(result);
  }

  // The preference holds the whole list as one JSON text, so every change writes all entries
  // again.
  Json levels = Json::NewArray();
  for (const UserLevel& level : _userPlayedLevels) levels.Push(level.ToJson());
  Prefs().SetString(ProfileKey::kPlayedLevels, levels.Dump());
  SaveUserInventory();
}

// A caller may ask before OnStart has run, and GetGameLevel dereferences local_profile unchecked,
// hence the load first. PlayerScore and PlayerStars do the same for their getters.
int ProfileAssistant::PlayerLevel() {
  EnsureLoaded();
  return GetGameLevel();
}

int ProfileAssistant::PlayerScore() {
  EnsureLoaded();
  return GetGameScore();
}

int ProfileAssistant::PlayerStars() {
  EnsureLoaded();
  return GetGameStars();
}

std::vector<std::string> ProfileAssistant::RequriedLocalizationKeys() {
  return {"question_linkprofile_text",
          "question_replaceprofile_text",
          "question_replaceprofile_continue",
          "question_replaceprofile_replace",
          "question_invite_text",
          "question_share_text",
          "question_rewardshare_text",
          "signin",
          "cancel",
          "yes",
          "invite_text",
          "invite_title",
          "share_reward_title",
          "share_reward_description",
          "share_score_title",
          "share_score_description"};
}

}  // namespace lollimar
