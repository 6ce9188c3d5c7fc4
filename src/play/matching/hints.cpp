// Shows an idle player a move, once for each state of the board.

#include "board/field/slot.h"
#include "board/pieces/chip.h"
#include "engine/core/random.h"
#include "play/session_assistant.h"

namespace lollimar {
namespace {

constexpr float kOpeningSeconds = 1;
constexpr float kHintDelaySeconds = 5;

}  // namespace

Routine SessionAssistant::ShowingHintRoutine() {
  int hintedEvent = 0;
  co_await Seconds(kOpeningSeconds);
  while (!MinimumLevelTargetIsReached) {
    co_await WaitUntilIdle(kHintDelaySeconds);
    // The count is noted even if no move is found. After a hint at count 7, another idle spell at
    // 7 compares 7 < 7 and shows nothing.
    if (std::exchange(hintedEvent, eventCount) < eventCount) ShowHint();
  }
}

void SessionAssistant::ShowHint() {
  // False during a shuffle, among other times.
  if (!isPlaying) return;
  const std::vector<Move> moves = FindMoves();
  if (moves.empty()) return;

  const Move& move = moves[Random::Range(0, static_cast<int>(moves.size()))];
  if (move.solution) {
    for (Chip* chip : move.solution->chips) chip->Flashing(eventCount);
  } else {
    // A move without a match is a pair from the combination table, so the two pieces to swap flash
    // instead.
    for (const int2 cell : {move.from, move.to}) Slot::GetSlot(cell)->chip()->Flashing(eventCount);
  }
}

}  // namespace lollimar
