// Searches the board for matches, and for the swaps that would make one.

#include "board/field/field_assistant.h"
#include "board/field/slot.h"
#include "board/pieces/chip.h"
#include "play/matching/match_grid.h"
#include "play/session_assistant.h"

namespace lollimar {
namespace {

// Enough on its own to list a swap that makes no match.
constexpr int kMixPotential = 100;

bool HoldsLoosePiece(const Slot* slot) {
  return slot != nullptr && !slot->block && slot->chip() != nullptr;
}

int PotentialOf(const std::optional<Solution>& solution) {
  return solution ? solution->potential : 0;
}

}  // namespace

std::optional<Solution> SessionAssistant::MatchAnaliz(const Slot& slot) const {
  // A new table for each call, so a swap made just before is seen.
  return MatchGrid().Line(slot.coord);
}

std::optional<Solution> SessionAssistant::MatchSquareAnaliz(const Slot& slot) const {
  return MatchGrid().Square(slot.coord);
}

std::vector<Solution> SessionAssistant::FindSolutions() const {
  const MatchGrid grid;
  std::vector<Solution> solutions;
  // A match turns up once for each of its cells, so a row of three is listed three times.
  // MatchSolutions() drops the overlaps.
  for (const Slot* slot : *Slot::all) {
    if (auto line = grid.Line(slot->coord)) solutions.push_back(std::move(*line));
    if (auto square = grid.Square(slot->coord)) solutions.push_back(std::move(*square));
  }
  return solutions;
}

void SessionAssistant::AnalizSwap(const Move& move) const {
  Slot::GetSlot(move.from)->ExchangeChips(*Slot::GetSlot(move.to));
}

std::vector<Move> SessionAssistant::FindMoves() const {
  std::vector<Move> moves;
  // The profile must be checked before the grid is built, because the grid's constructor reads it.
  if (!LevelProfile::main || !FieldAssistant::main->object().activeInScene()) return moves;

  MatchGrid grid;
  // Two sides are enough: left and bottom would give the same pairs again.
  for (const Side side : {Side::Right, Side::Top}) {
    for (const Slot* slot : *Slot::all) {
      const Slot* neighbour = (*slot)[side];
      if (!HoldsLoosePiece(slot) || !HoldsLoosePiece(neighbour)) continue;
      const Chip& a = *slot->chip();
      const Chip& b = *neighbour->chip();
      if (a.id == b.id) continue;

      // The real pieces change places too: what they are worth depends on where they are.
      Move move{.from = slot->coord, .to = neighbour->coord};
      // Board and table must change together. A second call undoes the first, so nothing may leave
      // the loop between the two.
      const auto exchange = [&] {
        AnalizSwap(move);
        grid.Exchange(move.from, move.to);
      };
      exchange();
      std::optional<Solution> here = grid.Best(move.from);
      std::optional<Solution> there = grid.Best(move.to);
      exchange();

      // A swap can match at both ends: 3 here and 4 there make 7, or 107 if the pieces also
      // combine. Only the better match is kept as the solution.
      move.potencial = PotentialOf(here) + PotentialOf(there);
      if (Mix::ContainsThisMix(a.chipType, b.chipType)) move.potencial += kMixPotential;
      if (move.potencial < 1) continue;
      move.solution = std::move(PotentialOf(there) < PotentialOf(here) ? here : there);
      moves.push_back(std::move(move));
    }
  }
  return moves;
}

void SessionAssistant::EnableSquareMatch() {
  // A grid reads this flag when it is built, so the change shows from the next search on.
  LevelProfile::main->allowSquareMatchBoosterActivated = true;
}

}  // namespace lollimar
