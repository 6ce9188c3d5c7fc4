// A board for watching power-ups: mostly filler, with falling switched off so that the holes a
// blast leaves can be read afterwards.
#pragma once

#include <map>

#include "support/board_fixture.h"

namespace lollimar {

class Blast : public Board {
 protected:
  using Marks = std::map<int2, std::string>;

  // Sweets that make no match and are never red, but for the marked cells. Every cell also gets
  // `everywhere`, and the top row `top`.
  static Drawing Filled(int width, int height, const Marks& marks,
                        const std::string& everywhere = {}, const std::string& top = {});
  void PlayStill(const Drawing& rows, const std::string& members = {});

  // One character a cell: '?' for one with a piece, '_' for one without, '.' for no cell.
  static Drawing Holes();
  static int HoleCount();
  static int Count(std::string_view type);
};

}  // namespace lollimar
