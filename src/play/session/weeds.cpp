// Weeds grow by one cell for every swap that crushed none.

#include "board/blockers/blockers.h"
#include "board/grid/utils.h"
#include "play/session_assistant.h"

namespace lollimar {
namespace {

constexpr float kOpeningSeconds = 1;
constexpr float kSettleSeconds = 0.1F;

}  // namespace

// Each pass handles one or more new swaps: it notes swapEvent first, then waits for the board to
// settle before anything grows, and it ends once no weed is left.
Routine SessionAssistant::IllnessRoutine() {
  Weed::lastWeedCrush = swapEvent;
  Weed::seed = 0;
  int seenSwap = swapEvent;
  co_await Seconds(kOpeningSeconds);
  while (!Weed::all->empty()) {
    co_await Utils::WaitFor([&] { return seenSwap < swapEvent; }, kSettleSeconds);
    seenSwap = swapEvent;
    co_await WaitUntilIdle(kSettleSeconds);
    if (*Weed::lastWeedCrush < swapEvent) {
      // With lastWeedCrush at 4 and swapEvent at 6, seed becomes 2; moving lastWeedCrush up to 6
      // keeps those swaps from counting twice.
      Weed::seed = swapEvent - *Weed::lastWeedCrush;
      Weed::lastWeedCrush = swapEvent;
    }
    Weed::Grow();
  }
}

}  // namespace lollimar
