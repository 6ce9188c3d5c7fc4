// What a win or a loss does to the player's profile. All of it is done before the page is shown,
// so nothing is lost if the game is closed in between.

#include <algorithm>

#include "board/field/field_assistant.h"
#include "board/levels/level.h"
#include "board/view/game_camera.h"
#include "engine/services/preferences.h"
#include "events/events_mngr.h"
#include "play/play_keys.h"
#include "play/session/level_reports.h"
#include "play/session_assistant.h"
#include "profile/prefs_mngr.h"
#include "profile/profile_assistant.h"
#include "profile/saturating_add.h"
#include "profile/user_profile_utils.h"
#include "shell/audio/audio_assistant.h"
#include "shell/screens/page_names.h"
#include "shell/screens/ui_assistant.h"

namespace lollimar {
namespace {

UserProfile& Profile() { return *ProfileAssistant::main->local_profile; }

void RecordPlay(const SessionAssistant& session, bool won) {
  const LevelProfile& level = *LevelProfile::main;
  UserLevel play;
  play.Level = level.level;
  play.LevelUID = level.levelUID;
  play.Won = won;
  play.Score = session._currentScore;
  play.Limitation = level.limitation;
  play.StepsCountToTarget = session.LevelStepsCountToTarget();
  play.PlayingTimeToTarget = session.levelPlayingTime;
  play.PlayingTimeTotal = session.levelPlayingTimeTotal;
  play.UsedBoosters = session.usedBoosters;
  if (won) {
    play.ScoreReachedToTarget = session.scoreReachedBeforeAutoDestruction;
    play.AutoDestructionTime = session.autoDestructionTime;
  }
  Profile().IncreaseRepeatedNTimes(level.level);
  ProfileAssistant::main->UpdateUserPlayedLevels(play);
}

void OpenNextLevel() {
  int& current = Profile().current_level;
  if (current != LevelProfile::main->level || !Level::all->contains(current + 1)) return;
  ++current;
  LevelReports::GameLevel();
}

// Returns the level's stars with this result, as the map shows them: a win under star scores that
// the server has since taken back still counts what it earned then.
int SaveResult(int score) {
  const int level = LevelProfile::main->level;
  Profile().SaveLevelScore(level, score);
  Profile().SaveLevelStars(level, ProfileAssistant::GetStarsCountForLevel(level, score));
  return ProfileAssistant::StarsOfLevel(level);
}

// A win that came easily and left the player well off: a good moment to ask for a rating.
bool WasGoodExperience(const SessionAssistant& session) {
  constexpr int kFewestLives = 2;
  constexpr int kTooManyRepeats = 3;
  constexpr int kTooLongBonusSeconds = 26;
  const LevelProfile& level = *LevelProfile::main;
  return Profile().Item(ItemId::kLive) >= kFewestLives &&
         session._bestScore >= level.secondStarScore &&
         Profile().GetRepeatedNTimes(level.level) < kTooManyRepeats &&
         session.autoDestructionTime < kTooLongBonusSeconds &&
         !session.insufficientStepsToWinLevel && !session.userQuittedTheLevel;
}

void StoreExperience(bool good) {
  Prefs().SetBool(PrefsMngr::Pref(PlayKey::kGoodLevelExperience), good);
}

}  // namespace

Routine SessionAssistant::YouWin() {
  SetLastLevelPlayed();
  IncrementPlayedCount();
  AudioAssistant::Shot("YouWin");

  Profile().AddItem(ItemId::kLive, 1);
  OpenNextLevel();
  _bestScore = std::max(Profile().GetLevelScore(LevelProfile::main->level), _currentScore);
  const int levelStars = SaveResult(_bestScore);
  RecordPlay(*this, true);
  StoreExperience(WasGoodExperience(*this));
  UserProfileUtils::WriteProfileOnDevice(Profile());
  LevelReports::Won(*this, levelStars);

  co_await NextStep();
  co_await ShowPageWhenFree(Pages::kYouWin);
}

void SessionAssistant::ShowLosePopup() {
  if (CloseAttempt()) StartRoutine(Losing());
}

Routine SessionAssistant::Losing() {
  targetMetAtEnd = TargetIsMet();
  SetLastLevelPlayed();
  IncrementPlayedCount();
  AudioAssistant::Shot("YouLose");

  RecordPlay(*this, false);
  StoreExperience(false);
  LevelReports::Lost(*this);

  // The field outlasts the opening of the page, which shows how far the player got.
  GameCamera::main->HideField();
  co_await ShowPageWhenFree(Pages::kYouLose);
  co_await Until([] { return GameCamera::main->settled(); });
  FieldAssistant::main->RemoveField();
}

void SessionAssistant::ShowYouWinPopup() {
  const bool best = _currentScore >= Profile().GetLevelScore(LevelProfile::main->level);
  if (best) SaveResult(_currentScore);
  UIAssistant::main->ShowPage(best ? Pages::kYouWinBestScore : Pages::kYouWin);
}

void SessionAssistant::SetLastLevelPlayed() {
  const UserProfile* profile = ProfileAssistant::LoadedProfile();
  if (profile == nullptr || !LevelProfile::main) return;
  if (profile->current_level == LevelProfile::main->level) _lastLevelPlayed = true;
}

void SessionAssistant::IncrementPlayedCount() {
  const int count = SaturatingAdd(Prefs().GetInt(PlayKey::kPlayedCount), 1);
  Prefs().SetInt(PlayKey::kPlayedCount, count);
  const UserProfile* profile = ProfileAssistant::LoadedProfile();
  EventsMngr::SendOnLevelPlayed(profile != nullptr ? profile->current_level : 0, count);
}

void SessionAssistant::AddLevelUsedBooster(const std::string& boosterName, int value) {
  const auto used = std::ranges::find(usedBoosters, boosterName, &UsedBoosters::boosterName);
  if (used != usedBoosters.end()) {
    used->value += value;
  } else {
    usedBoosters.push_back({boosterName, value});
  }
  LevelReports::BoosterSpent(boosterName, value);
}

}  // namespace lollimar
