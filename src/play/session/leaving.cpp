// The ways out of a level: to the map, or through it to a level's popup.

#include "board/field/field_assistant.h"
#include "board/grid/utils.h"
#include "board/levels/level.h"
#include "board/view/game_camera.h"
#include "events/events_mngr.h"
#include "play/session/level_reports.h"
#include "play/session_assistant.h"
#include "shell/map/level_map.h"
#include "shell/map/map_location.h"
#include "shell/screens/cpanel.h"
#include "shell/screens/page_names.h"

namespace lollimar {
namespace {

constexpr float kLoadingSeconds = 0.5F;

}  // namespace

void SessionAssistant::QuitLevel(const std::string& originOfCall) {
  // Read before Quit, which closes the attempt through Abandon. A quit is reported only if an
  // attempt was still open at the call.
  const bool underWay = attemptOpen_;
  Quit();
  if (underWay) LevelReports::Quit(*this, originOfCall);
}

void SessionAssistant::Quit() {
  Abandon();
  StartRoutine(QuitCoroutine());
}

void SessionAssistant::PlayNextLevel() { LeaveForLevel(LevelProfile::main->level + 1); }

void SessionAssistant::RestartLevel() { LeaveForLevel(LevelProfile::main->level); }

void SessionAssistant::LeaveForLevel(int level) {
  // A press while a page is still moving is ignored whole: nothing is abandoned and no routine
  // starts.
  if (*CPanel::uiAnimation > 0) return;
  Abandon();
  StartRoutine(PlayLevelRoutine(level));
}

// Ends an attempt that has been neither won nor lost.
void SessionAssistant::Abandon() {
  // The events below go out only if this call is the one that closes the attempt, so a level
  // already won or lost is not also counted as abandoned.
  if (!CloseAttempt()) return;
  userQuittedTheLevel = true;
  EventsMngr::SendOnEndPlayingLevel(LevelProfile::main->level, UserLevelMatchesCount, false);
}

Routine SessionAssistant::QuitCoroutine() {
  // The field page is brought back first, so that the field can be seen leaving. When the camera
  // is not playing, the field is removed at once.
  if (GameCamera::main->playing) {
    co_await ShowPageWhenFree(Pages::kField);
    co_await GameCamera::main->HideFieldRoutine();
  }
  FieldAssistant::main->RemoveField();
  Utils::waitingStatus->clear();
  co_await ShowPageWhenFree(Pages::kLoading);
  co_await PanelsAtRest();
  co_await Seconds(kLoadingSeconds);
  co_await ShowPageWhenFree(Pages::kLevelList);
}

Routine SessionAssistant::PlayLevelRoutine(int level) {
  // The whole way out runs first, so the old field is gone and the map is on screen before the
  // next level is loaded.
  co_await QuitCoroutine();
  co_await PanelsAtRest();
  LevelMap::main->LocationOf(level).ApplyBackground();
  Level::LoadLevel(level, true);
  EventsMngr::SendOnLevelToBeStarted(level);
}

}  // namespace lollimar
