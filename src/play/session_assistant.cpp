/*
 * Opens, closes and times one attempt at a level. Reset closes the attempt before it and wipes the
 * shared AttemptState; StartSession then starts the routines for limit, target, hints, shuffles
 * and weeds, which run side by side on that state. OnUpdate derives the playing times while
 * isPlaying is set. CloseAttempt stops every routine at once, and WaitUntilIdle is how a routine
 * waits for the pieces to come to rest.
 */
#include "play/session_assistant.h"

#include <algorithm>

#include "board/field/slot.h"
#include "board/grid/utils.h"
#include "board/levels/level_profile.h"
#include "board/pieces/chip.h"
#include "board/view/game_camera.h"
#include "engine/core/time.h"
#include "engine/graphics/camera.h"
#include "events/events_mngr.h"
#include "play/session/level_reports.h"
#include "profile/profile_assistant.h"
#include "shell/audio/audio_assistant.h"
#include "shell/screens/cpanel.h"
#include "shell/screens/page_names.h"
#include "shell/screens/ui_assistant.h"

namespace lollimar {
namespace {

constexpr float kRestingCameraSize = 5;

void PlaySoundtrack(const std::string& track) {
  // A track of "-" keeps whatever is playing, and a track that is already playing is not started
  // again from its beginning.
  if (track != "-" && track != AudioAssistant::main->currentTrack) {
    AudioAssistant::main->PlayMusic(track);
  }
}

void RestCamera() {
  GameCamera::main->object().SetPosition(GameCamera::kRestPosition);
  GameCamera::cam->orthographicSize = kRestingCameraSize;
}

}  // namespace

SessionAssistant::SessionAssistant() = default;
SessionAssistant::~SessionAssistant() = default;

void SessionAssistant::OnCreate() {
  main = this;
  // Sorts by ascending priority; the stable sort leaves combinations of equal priority in the
  // order the scene gave them.
  std::ranges::stable_sort(combinations, {}, &Combinations::priority);
  EventsMngr::OnSpecifiedChipInField.Resubscribe(this, &SessionAssistant::SetSpecifiedChipInField);
  ListenForContinues();
}

void SessionAssistant::Reset() {
  SessionAssistant& session = *main;
  LevelProfile& level = *LevelProfile::main;
  // The old routines must stop before the wipe below, or they would carry on with the new
  // attempt's counters.
  session.CloseAttempt();

  // Assigns through the base class, so only the AttemptState part returns to its defaults. Members
  // of SessionAssistant itself, such as colorMask and the counts of chips in the field, survive,
  // which is why usedBoosters and video_ are cleared separately. appIsPaused becomes true here and
  // stays so until StartSession.
  static_cast<AttemptState&>(session) = {};
  session.firstChipGeneration = true;
  session.iteraction = true;
  session.movesCount = level.limit;
  session.timeLeft = static_cast<float>(level.limit);
  session.usedBoosters.clear();
  session.video_ = Video::None;
  // Has to follow the wipe, which puts continueClicked back to 0, the state in which the next
  // continue is paid.
  if (InterstitialVideoAdReady && session.EnableRewardAds) session.continueClicked = kFreeContinue;
  session.UpdateContinuePrice();
  level.allowSquareMatchBoosterActivated = level.allowSquareMatch;
}

void SessionAssistant::StartSession(FieldTarget sessionType, Limitation limitationType) {
  if (ProfileAssistant::main->GetGameLevel() == 1 && !_gameLevelOneSentToServer) {
    _gameLevelOneSentToServer = true;
    LevelReports::GameLevel();
  }
  PlaySoundtrack(LevelProfile::main->soundtrack);
  RestCamera();

  // Keeps a second call from leaving two sets of routines running together.
  StopAllRoutines();
  levelPlayingTimeStartValue = GameSeconds();
  appIsPaused = false;
  attemptOpen_ = true;
  isPlaying = true;
  PrepareTarget(sessionType);

  // A limitation that is neither Moves nor Time starts no limit routine.
  if (limitationType == Limitation::Moves) StartRoutine(MovesLimitation());
  if (limitationType == Limitation::Time) StartRoutine(TimeLimitation());
  StartRoutine(TargetSession());
  StartRoutine(BaseSession());
  StartRoutine(AntifreezeRoutine());
  StartRoutine(ShowingHintRoutine());
  StartRoutine(ShuffleRoutine());
  StartRoutine(FindingSolutionsRoutine());
  StartRoutine(IllnessRoutine());

  GameCamera::main->ShowField();
  StartRoutine(ShowPageWhenFree(Pages::kField));
  LevelReports::Started();
}

// The exchange closes the attempt and reports its former state in one step, so of two calls in a
// row only the first can return true.
bool SessionAssistant::CloseAttempt() {
  StopAllRoutines();
  isPlaying = false;
  wait = false;
  return std::exchange(attemptOpen_, false);
}

void SessionAssistant::OnUpdate() {
  if (!isPlaying || appIsPaused) return;
  const int now = GameSeconds();
  // The bonus phase is timed on whatever page is showing, whereas the times below advance only on
  // the field page.
  if (MinimumLevelTargetIsReached) autoDestructionTime = now - autoDestructionTimeZero;
  if (!Showing(Pages::kField)) return;
  levelPlayingTimeTotal = now - levelPlayingTimeStartValue;
  // Freezes at the last value before the target was met: with a start at 100 and the target met at
  // about 130, it stays near 30 while levelPlayingTimeTotal reads 50 at 150.
  if (!primaryTargetReached) levelPlayingTime = levelPlayingTimeTotal;
}

void SessionAssistant::OnFocus(bool focused) { OnPause(!focused); }

void SessionAssistant::OnPause(bool paused) {
  // Tests attemptOpen_ and not isPlaying, because isPlaying is also off during a shuffle.
  if (attemptOpen_) StartRoutine(ShowPageWhenFree(Pages::kPause));
  appIsPaused = paused;
}

// Since isPlaying is part of the test, waits built on this also hold through a shuffle, even if no
// piece is busy.
bool SessionAssistant::CanIWait() const { return isPlaying && Chip::busyList->empty(); }

Routine SessionAssistant::WaitUntilIdle(float seconds) const {
  return Utils::WaitFor([this] { return CanIWait(); }, seconds);
}

void SessionAssistant::EventCounter(bool isMatch) {
  ++eventCount;
  if (!isMatch) return;
  ++TotalLevelMatchesCount;
  // Each counter stops at its own milestone, while TotalLevelMatchesCount goes on to the end of
  // the attempt.
  if (!MinimumLevelTargetIsReached) ++UserLevelMinTargetMatchesCount;
  if (!LevelCompleteTargetIsReached) ++UserLevelMatchesCount;
}

// Other chip types are ignored. Reset does not clear these counts, so each arrival needs its
// matching departure or the count drifts.
void SessionAssistant::SetSpecifiedChipInField(const std::string& chipType, bool isInField) {
  const int change = isInField ? 1 : -1;
  if (chipType == "SugarChip") SugarChipsInField += change;
  if (chipType == "Jelly") JellyChipsInField += change;
  if (chipType == "Block") BlockChipsInField += change;
}

// Rounds to the nearest second, so 12.7 reads as 13 and a difference of two readings can be off by
// up to a second.
int SessionAssistant::GameSeconds() { return RoundToInt(Time::Now()); }

bool SessionAssistant::Showing(std::string_view page) {
  return UIAssistant::main && UIAssistant::main->GetCurrentPage() == page;
}

Routine SessionAssistant::PanelsAtRest() {
  return Until([] { return *CPanel::uiAnimation == 0; });
}

// The page is taken by value because the coroutine outlives the call; a reference to the caller's
// string could dangle by the time the panels rest.
Routine SessionAssistant::ShowPageWhenFree(std::string page) {
  co_await PanelsAtRest();
  UIAssistant::main->ShowPage(page);
}

}  // namespace lollimar
