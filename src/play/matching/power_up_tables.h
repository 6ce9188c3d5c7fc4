// The entries of the tables that say which pieces exist, what a match earns and what combines.
#pragma once

#include <string>
#include <string_view>

#include "board/grid/utils.h"

namespace lollimar {

// A rule that turns a match of some shape into a power-up.
struct Combinations {
  int priority = 0;  // the lowest is tried first
  std::string chip;
  bool horizontal = true;
  bool vertical = true;
  bool square = false;  // when set, the shape's other demands are not looked at
  int minCount = 4;
};

// A type of piece and the template it is made from.
struct ChipInfo {
  std::string name;
  std::string contentName;
  bool color = true;  // the colour's name follows the template's
  std::string shirtName;
};

// Two types of piece that combine when swapped. The piece of type `pair.a` runs `function`.
struct Mix {
  Pair pair;
  std::string function;

  bool Compare(std::string_view a, std::string_view b) const { return pair.Equals(a, b); }
  // The session's first entry for the two types, in either order; null when there is none.
  static const Mix* FindMix(std::string_view a, std::string_view b);
  static bool ContainsThisMix(std::string_view a, std::string_view b);
};

}  // namespace lollimar
