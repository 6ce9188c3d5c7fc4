// Rearranges the plain pieces until the board has a move and no ready-made match. When that cannot
// be done, the level is lost.

#include <cmath>

#include "board/field/slot.h"
#include "board/grid/utils.h"
#include "board/pieces/chip.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "play/session_assistant.h"
#include "shell/audio/audio_assistant.h"

namespace lollimar {
namespace {

constexpr float kDeadBoardSeconds = 1;
constexpr int kMostAttempts = 101;

constexpr float kShrunkScale = 0.6F;
constexpr float kResizesPerSecond = 3;
constexpr float kWobbleDegrees = 3;
constexpr double kWobbleRadiansPerSecond = 40;

// 0 is the board at rest, 1 the board shrunk and wobbling.
void Shake(float strength) {
  const auto wobble = static_cast<float>(std::sin(kWobbleRadiansPerSecond * Time::Unscaled()));
  Slot::folder->localScale = Vec3(Lerp(1.0F, kShrunkScale, strength));
  Slot::folder->localRotation = kWobbleDegrees * wobble * strength;
}

Routine EasingShake(float from, float to) {
  for (float t = 0; t < 1;) {
    t = Clamp01(t + Time::UnscaledDelta() * kResizesPerSecond);
    Shake(Lerp(from, to, EasingFunctions::easeInOutQuad(t)));
    co_await NextStep();
  }
}

std::vector<Handle<Slot>> CellsOfLoosePlainPieces() {
  std::vector<Handle<Slot>> cells;
  for (Slot* slot : *Slot::all) {
    const Chip* chip = slot->chip();
    if (chip != nullptr && chip->chipType == kSimpleChipType && !slot->block) {
      cells.emplace_back(slot);
    }
  }
  return cells;
}

// Trades a piece of each match for a plain piece of another colour, if the draw finds one.
void BreakUp(const std::vector<Solution>& solutions, const std::vector<Handle<Slot>>& cells) {
  if (cells.empty()) return;
  for (const Solution& solution : solutions) {
    Chip* other = cells[Random::Range(0, static_cast<int>(cells.size()) - 1)]->chip();
    if (other == nullptr || other->id == solution.id) continue;
    SessionAssistant::main->Swap(solution.chips[Random::Range(0, solution.count - 1)], other);
  }
}

}  // namespace

Routine SessionAssistant::ShuffleRoutine() {
  // Pieces can arrive without a field event, so their movement also calls for a new look.
  std::pair checked(0, 0);
  for (;;) {
    co_await WaitUntilIdle(kDeadBoardSeconds);
    const std::pair now(eventCount, lastMovementId);
    // With no move to make, the board can wait for a continue.
    if (now == checked || targetRoutineIsOver || LimitUsedUp() || !CanIWait()) continue;
    checked = now;
    co_await Shuffle(false);
  }
}

// The work is the session's own routine, so that it ends with the attempt whoever asked for it.
Routine SessionAssistant::Shuffle(bool f) {
  if (!isPlaying || (!f && !FindMoves().empty())) co_return;
  const RunningRoutine shuffling = StartRoutine(Shuffling());
  co_await Join(shuffling);
}

Routine SessionAssistant::Shuffling() {
  isPlaying = false;
  const std::vector<Handle<Slot>> cells = CellsOfLoosePlainPieces();
  co_await EasingShake(0, 1);

  RawShuffle(cells);
  // A level that has been decided meanwhile needs no move.
  for (int attempts = 0; iteraction; ++attempts) {
    const std::vector<Solution> solutions = FindSolutions();
    if (solutions.empty() && !FindMoves().empty()) break;
    if (attempts == kMostAttempts) {
      RecordStepsToTarget();
      ShowLosePopup();
      co_return;
    }
    if (solutions.empty()) RawShuffle(cells);
    BreakUp(solutions, cells);
    Shake(1);
    co_await NextStep();
  }

  AudioAssistant::Shot("Shuffle");
  co_await EasingShake(1, 0);
  isPlaying = true;
}

void SessionAssistant::RawShuffle(const std::vector<Handle<Slot>>& slots) {
  EventCounter(false);
  for (int i = 0; i < static_cast<int>(slots.size()); ++i) {
    Swap(slots[i]->chip(), slots[Random::Range(0, i - 1)]->chip());
  }
}

}  // namespace lollimar
