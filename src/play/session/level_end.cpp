// From the moment a level is decided to the removal of its field, with the bonus phase of a win.

#include <algorithm>

#include "board/blockers/coatings.h"
#include "board/field/field_assistant.h"
#include "board/field/slot.h"
#include "board/grid/utils.h"
#include "board/pieces/chip_logic.h"
#include "board/view/game_camera.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "play/session_assistant.h"
#include "shell/audio/audio_assistant.h"
#include "shell/screens/cpanel.h"
#include "shell/screens/page_names.h"

namespace lollimar {
namespace {

constexpr float kBeatSeconds = 0.2F;  // before the banner, and before the win page
constexpr float kBannerSeconds = 0.4F;
constexpr float kLastLookSeconds = 0.8F;

constexpr int kMostBonusDraws = 8;
constexpr float kBonusDrawsPerSecondLeft = 0.25F;
constexpr float kBeforeBonusSeconds = 0.4F;
constexpr float kBetweenDrawsSeconds = 0.1F;
constexpr float kBetweenBlastsSeconds = 0.5F;
// With few colours on a large board, each blast can earn more power-ups than it spends.
constexpr double kLongestBlastingSeconds = 90;
// A draw is one of these; the empty name brings nothing.
constexpr std::array<std::string_view, 3> kBonusPieces{"SimpleBomb", "CrossBomb", ""};

// Works out how many bonus draws the unused limit earns, never more than eight. On a moves level 5
// moves left give 5 draws. On a timed one 10 seconds give 10 * 0.25 = 2.5, rounded up to 3, and
// anything above 28 seconds gives the full 8.
int BonusDraws(const AttemptState& attempt) {
  switch (LevelProfile::main->limitation) {
    case Limitation::Moves: return std::min(attempt.movesCount, kMostBonusDraws);
    case Limitation::Time:
      return std::min(CeilToInt(attempt.timeLeft * kBonusDrawsPerSecondLeft), kMostBonusDraws);
    case Limitation::Undefined: break;
  }
  return 0;
}

std::vector<Chip*> FindPowerups() {
  std::vector<Chip*> powerups = FieldAssistant::main->ChipListInField();
  std::erase_if(powerups, [](const Chip* chip) { return chip->object().Get<IBomb>() == nullptr; });
  return powerups;
}

}  // namespace

Routine SessionAssistant::BaseSession() {
  // Either watch may end the wait. Which one did does not matter: the target flag alone decides
  // between win and loss, so a last move that meets the target as the limit runs out still wins.
  co_await Until([this] { return limitationRoutineIsOver || targetRoutineIsOver; });
  iteraction = false;
  if (!MinimumLevelTargetIsReached) {
    co_await GameCamera::main->HideFieldRoutine();
    ShowLosePopup();
    co_return;
  }

  co_await AnnouncingTarget();
  co_await BurnLastMovesToPowerups();
  co_await WaitUntilIdle(kLastLookSeconds);
  co_await GameCamera::main->HideFieldRoutine();
  FieldAssistant::main->RemoveField();
  co_await Seconds(kBeatSeconds);
  // The attempt stays open through the whole bonus phase, and the win is granted only if this call
  // is the one that closes it.
  if (CloseAttempt()) StartRoutine(YouWin());
}

Routine SessionAssistant::AnnouncingTarget() {
  co_await Seconds(kBeatSeconds);
  co_await ShowPageWhenFree(Pages::kTargetIsReached);
  AudioAssistant::Shot("TargetIsReached");
  LevelCompleteTargetIsReached = true;
  co_await Utils::WaitFor([] { return *CPanel::uiAnimation == 0; }, kBannerSeconds);
  co_await ShowPageWhenFree(Pages::kField);
}

Routine SessionAssistant::BurnLastMovesToPowerups() {
  // Must be taken before the first draw, because reports and the stored play give this score apart
  // from the final one.
  scoreReachedBeforeAutoDestruction = _currentScore;
  // The number is fixed here because the loop sets the moves and the time to zero, from which it
  // is worked out.
  const int draws = BonusDraws(*this);
  if (draws > 0) co_await Seconds(kBeforeBonusSeconds);
  for (int draw = 0; draw < draws; ++draw) {
    movesCount = 0;
    timeLeft = 0;
    const std::string_view piece = kBonusPieces[Random::Range(0, int{kBonusPieces.size()})];
    // An empty draw adds no piece but still takes its pause, so the rhythm stays even.
    if (!piece.empty()) FieldAssistant::main->AddPowerup(piece);
    co_await Seconds(kBetweenDrawsSeconds);
  }
  co_await WaitUntilIdle(kBetweenBlastsSeconds);
  co_await CollapseAllPowerups();
}

// One at a time, each once the last has played out.
Routine SessionAssistant::CollapseAllPowerups() {
  // The deadline is looked at only between blasts, so one that has begun plays out. Power-ups
  // still on the board when it passes stay unspent.
  const double deadline = Time::Now() + kLongestBlastingSeconds;
  while (Time::Now() < deadline) {
    co_await WaitUntilIdle(kBetweenBlastsSeconds);
    // Searched afresh in every round: a blast can destroy some of these chips and earn new ones,
    // so no pointer may be kept across the wait.
    std::vector<Chip*> powerups = FindPowerups();
    if (powerups.empty()) break;
    std::erase_if(powerups, [](const Chip* chip) { return chip->destroying; });
    // Pieces already being destroyed still stand in the field. If only those are left, the loop
    // goes round again instead of ending, since their blasts may yet earn more.
    if (powerups.empty()) continue;

    Chip& powerup = *powerups.back();
    EventCounter(true);
    // The jam type comes from the slot the chip stands on, so it is set before the chip is
    // destroyed.
    powerup.jamType = Jam::GetType(powerup.slot);
    powerup.DestroyChip();
  }
  co_await WaitUntilIdle(kBetweenBlastsSeconds);
}

}  // namespace lollimar
