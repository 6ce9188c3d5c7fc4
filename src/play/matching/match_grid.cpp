/*
 * Copies the matchable pieces into a flat table and works out which match a cell belongs to.
 * Line() walks from the cell in fixed index steps, and Square() tests the four squares around it;
 * both collect pieces from Begin() on and finish in Weighed(). A wildcard goes through
 * BestColor(), which calls them again for each colour.
 */
#include "play/matching/match_grid.h"

#include <algorithm>

#include "board/field/slot.h"
#include "board/pieces/chip.h"
#include "engine/data/strings.h"

namespace lollimar {
namespace {

constexpr int kShortestRun = 2;  // pieces besides the cell's own

// Call it once the pieces are complete, and while a wildcard still wears the colour being tried,
// because their worth is read here.
Solution Weighed(Solution solution) {
  solution.count = static_cast<int>(solution.chips.size());
  for (Chip* chip : solution.chips) solution.potential += chip->GetPotencial();
  return solution;
}

// The earlier of two equals stays.
void KeepBetter(std::optional<Solution>& best, std::optional<Solution> candidate) {
  if (candidate && (!best || candidate->potential > best->potential)) best = std::move(candidate);
}

}  // namespace

MatchGrid::MatchGrid()
    : squaresAllowed_(LevelProfile::main->allowSquareMatchBoosterActivated &&
                      !Contains(LevelProfile::main->chipLock, "WithoutSquare")) {
  for (const Slot* slot : *Slot::all) {
    Chip* chip = slot->chip();
    // Other cells stay null, just like the border, so a piece that cannot be matched ends a run as
    // an empty cell does.
    if (chip != nullptr && chip->IsMatcheble()) chips_[IndexOf(slot->coord)] = chip;
  }
}

std::optional<Solution> MatchGrid::Line(int2 cell) const {
  const int index = IndexOf(cell);
  const Chip* own = chips_[index];
  if (own == nullptr) return std::nullopt;
  if (own->IsUniversalColor()) return BestColor(cell, true);

  const auto run = [&](int step) { return RunLength(index, step, own->id); };
  // The cell may lie anywhere in the run: one fitting piece on each side makes 2, hence three in a
  // row.
  const bool horizontal = run(kRight) + run(kLeft) >= kShortestRun;
  const bool vertical = run(kTop) + run(kBottom) >= kShortestRun;
  if (!horizontal && !vertical) return std::nullopt;

  Solution line = Begin(cell);
  line.h = horizontal;
  line.v = vertical;
  const auto take = [&](int step) {
    for (int at = index + step; Fits(at, own->id); at += step) line.chips.push_back(chips_[at]);
  };
  // A direction that is too short adds nothing: with two fitting pieces to the right and one
  // above, the one above is left out.
  if (horizontal) std::ranges::for_each(std::array{kRight, kLeft}, take);
  if (vertical) std::ranges::for_each(std::array{kTop, kBottom}, take);
  return Weighed(std::move(line));
}

std::optional<Solution> MatchGrid::Square(int2 cell) const {
  // The squares lie to the upper right, lower left, lower right and upper left of the cell.
  static constexpr std::array<std::array<int, 3>, 4> kOtherCorners{
      {{kTop, kTop + kRight, kRight},
       {kBottom, kBottom + kLeft, kLeft},
       {kRight, kRight + kBottom, kBottom},
       {kLeft, kLeft + kTop, kTop}}};

  const int index = IndexOf(cell);
  const Chip* own = chips_[index];
  if (!squaresAllowed_ || own == nullptr) return std::nullopt;
  if (own->IsUniversalColor()) return BestColor(cell, false);

  std::optional<Solution> square;
  for (const auto& corners : kOtherCorners) {
    if (!std::ranges::all_of(corners, [&](int step) { return Fits(index + step, own->id); })) {
      continue;
    }
    if (!square) square = Begin(cell);
    for (const int step : corners) {
      Chip* corner = chips_[index + step];
      // Neighbouring squares share pieces, and a repeat would be counted and valued twice. Upper
      // right and lower right together give 6 pieces, not 7.
      if (std::ranges::count(square->chips, corner) == 0) square->chips.push_back(corner);
    }
  }
  if (!square) return std::nullopt;
  square->q = true;
  return Weighed(std::move(*square));
}

std::optional<Solution> MatchGrid::Best(int2 cell) const {
  std::optional<Solution> best = Line(cell);
  KeepBetter(best, Square(cell));
  return best;
}

// The wildcard wears each colour in turn, because what a piece is worth depends on its colour.
std::optional<Solution> MatchGrid::BestColor(int2 cell, bool withLines) const {
  Chip& wildcard = *chips_[IndexOf(cell)];
  std::optional<Solution> best;
  for (int color = 0; color < kColorCount; ++color) {
    // With a plain colour the piece no longer counts as universal, so the calls below do not end
    // up here again.
    wildcard.id = color;
    KeepBetter(best, withLines ? Best(cell) : Square(cell));
  }
  // The table points at the real piece, so its id must be restored although this method is const.
  wildcard.id = Chip::universalColorId;
  return best;
}

bool MatchGrid::Fits(int index, int color) const {
  const Chip* chip = chips_[index];
  return chip != nullptr && (chip->id == color || chip->IsUniversalColor());
}

int MatchGrid::RunLength(int index, int step, int color) const {
  int length = 0;
  while (Fits(index + (length + 1) * step, color)) ++length;
  return length;
}

Solution MatchGrid::Begin(int2 cell) const {
  constexpr int kUsualPieces = 5;
  Chip* own = chips_[IndexOf(cell)];
  Solution solution{.id = own->id, .x = cell.x, .y = cell.y};
  solution.chips.reserve(kUsualPieces);
  solution.chips.push_back(own);
  return solution;
}

}  // namespace lollimar
