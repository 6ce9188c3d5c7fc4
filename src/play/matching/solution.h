// What the search of the board finds: matches, and swaps that would make one.
//
// Both hold plain pointers to pieces, so they are good for the step that found them only.
#pragma once

#include <optional>
#include <vector>

#include "board/grid/int2.h"

namespace lollimar {

class Chip;

// A match, as seen from one of its cells.
struct Solution {
  int count = 0;
  int potential = 0;
  int id = 0;                // the colour it was found with
  std::vector<Chip*> chips;  // the piece of that cell first
  int x = 0;
  int y = 0;
  bool v = false;  // has a vertical run
  bool h = false;  // has a horizontal run
  bool q = false;  // is a 2 x 2 square
};

// A swap that would match or combine.
struct Move {
  int2 from;
  int2 to;                           // to the right of `from`, or above it
  std::optional<Solution> solution;  // the better of the matches it would make
  int potencial = 0;
};

}  // namespace lollimar
