// The rules of what makes a match, on a flat table of the pieces that can be matched right now.
//
// The table is taken once for a whole search, and is stale as soon as the board changes.
#pragma once

#include <array>
#include <optional>

#include "board/levels/level_profile.h"
#include "play/matching/solution.h"

namespace lollimar {

class MatchGrid {
 public:
  MatchGrid();

  // The runs through a cell. For a wildcard, its best match of any shape.
  std::optional<Solution> Line(int2 cell) const;
  // The 2 x 2 squares that have the cell at a corner, where the attempt allows squares.
  std::optional<Solution> Square(int2 cell) const;
  // The line, unless the square is worth more.
  std::optional<Solution> Best(int2 cell) const;

  // Follows an exchange of two cells' pieces.
  void Exchange(int2 a, int2 b) { std::swap(chips_[IndexOf(a)], chips_[IndexOf(b)]); }

 private:
  // An empty border round the largest board ends every walk.
  static constexpr int kStride = LevelProfile::maxSize + 2;
  static constexpr int kTop = kStride, kBottom = -kStride, kRight = 1, kLeft = -1;

  static int IndexOf(int2 cell) { return (cell.y + 1) * kStride + cell.x + 1; }
  bool Fits(int index, int color) const;
  int RunLength(int index, int step, int color) const;
  Solution Begin(int2 cell) const;
  std::optional<Solution> BestColor(int2 cell, bool withLines) const;

  std::array<Chip*, std::size_t{kStride} * kStride> chips_{};
  bool squaresAllowed_;
};

}  // namespace lollimar
