// The last resort against a board that hangs: pieces that stay busy while nothing at all happens
// are taken away, and play goes on. A firing always points to a fault elsewhere.

#include <tuple>

#include "board/field/slot.h"
#include "board/pieces/chip.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "play/session_assistant.h"

namespace lollimar {
namespace {

constexpr double kPatienceSeconds = 3;

void RemoveBusyPieces() {
  const std::vector<Chip*> stuck = *Chip::busyList;
  for (Chip* chip : stuck) {
    Log::Warning("The board hung: removing a busy {}", chip->chipType);
    chip->ParentRemove();
    chip->SetBusy(false);
    chip->object().Destroy();
  }
}

}  // namespace

Routine SessionAssistant::AntifreezeRoutine() {
  const auto signsOfLife = [this] {
    const Chip* firstBusy = Chip::busyList->empty() ? nullptr : Chip::busyList->front();
    return std::tuple(firstBusy, eventCount, _currentScore, progressReports_);
  };

  auto lastSigns = signsOfLife();
  double lastChange = Time::Now();
  for (;;) {
    co_await NextStep();
    if (Chip::busyList->empty() || signsOfLife() != lastSigns) {
      lastSigns = signsOfLife();
      lastChange = Time::Now();
    } else if (Time::Now() - lastChange >= kPatienceSeconds) {
      ++watchdogFirings;
      RemoveBusyPieces();
      swaping = false;
    }
  }
}

}  // namespace lollimar
