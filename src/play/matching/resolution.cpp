// Finds the matches that movement has made, and scores and crushes them.

#include <algorithm>
#include <cmath>

#include "board/blockers/coatings.h"
#include "board/field/field_assistant.h"
#include "board/field/slot.h"
#include "board/grid/utils.h"
#include "board/pieces/chip.h"
#include "play/session_assistant.h"

namespace lollimar {
namespace {

constexpr float kAfterMovementSeconds = 0.2F;
constexpr float kAfterEmptySearchSeconds = 0.1F;

// The best solutions that share no piece, best first.
std::vector<Solution> WithoutOverlaps(std::vector<Solution> solutions) {
  std::ranges::stable_sort(solutions, std::greater(), &Solution::potential);
  std::vector<Solution> taken;
  std::vector<Chip*> used;
  for (Solution& solution : solutions) {
    if (std::ranges::find_first_of(solution.chips, used) != solution.chips.end()) continue;
    used.insert(used.end(), solution.chips.begin(), solution.chips.end());
    taken.push_back(std::move(solution));
  }
  return taken;
}

// A match that touches jam spreads it under all its pieces.
std::string_view JamSpreadBy(const Solution& solution) {
  const bool spreads = LevelProfile::main->target == FieldTarget::Jam &&
                       std::ranges::any_of(solution.chips, [](const Chip* chip) {
                         return Jam::GetType(chip->slot) == Jam::kTypeA;
                       });
  return spreads ? Jam::kTypeA : std::string_view();
}

// Each piece beyond the third doubles what the whole match is worth.
float ShareOfEachPiece(int count) {
  return std::ldexp(1.0F, count - 3) / static_cast<float>(count);
}

void Crush(const Solution& solution) {
  const std::string_view jam = JamSpreadBy(solution);
  for (Chip* chip : solution.chips) {
    const Slot* slot = chip->slot;
    if (slot == nullptr) continue;
    chip->SetScore(ShareOfEachPiece(solution.count));
    if (!slot->block) FieldAssistant::main->BlockCrush(slot->coord, true);
    chip->jamType = jam;
    chip->DestroyChip();
    if (slot->jelly) slot->jelly->JellyCrush();
  }
}

}  // namespace

Routine SessionAssistant::FindingSolutionsRoutine() {
  int seenMovementId = 0;
  // A search among moving pieces can miss a match, so another follows even if nothing lands.
  bool searchedInMotion = false;
  const auto searchIsDue = [&] { return seenMovementId < lastMovementId || searchedInMotion; };
  for (;;) {
    co_await Until([this] { return isPlaying; });
    co_await Utils::WaitFor(searchIsDue, kAfterMovementSeconds);
    seenMovementId = lastMovementId;
    std::vector<Solution> solutions = FindSolutions();
    searchedInMotion = !Chip::busyList->empty();
    if (solutions.empty()) {
      co_await Utils::WaitFor([] { return Chip::busyList->empty(); }, kAfterEmptySearchSeconds);
    } else {
      MatchSolutions(std::move(solutions));
    }
  }
}

void SessionAssistant::MatchSolutions(std::vector<Solution> solutions) {
  if (!isPlaying) return;
  for (const Solution& solution : WithoutOverlaps(std::move(solutions))) {
    EventCounter(true);
    // An earlier match has disturbed this one. What is left is found again by the next search.
    if (!std::ranges::all_of(solution.chips, &Chip::IsMatcheble)) return;
    Crush(solution);
    CreatePowerup(solution);
  }
}

}  // namespace lollimar
