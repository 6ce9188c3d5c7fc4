/*
 * Builds boards on which a blast can be told from everything else that happens, and reads back
 * what it left. Filled() draws the board, PlayStill() starts it and stops the falling, and
 * Holes(), HoleCount() and Count() then look at the slots in play.
 */
#include "support/blast_fixture.h"

#include <algorithm>

#include "board/field/slot_flow.h"

namespace lollimar {

Drawing Blast::Filled(int width, int height, const Marks& marks, const std::string& everywhere,
                      const std::string& top) {
  Drawing rows;
  for (int y = height - 1; y >= 0; --y) {
    std::string& row = rows.emplace_back();
    for (int x = 0; x < width; ++x) {
      const auto mark = marks.find({x, y});
      // Neighbours in a row are one letter apart and those in a column two, so no two touching
      // fillers are equal. Row 0 begins g b y p o and row 1 y p o g b.
      row += mark != marks.end() ? mark->second : std::string(1, "gbypo"[(x + 2 * y) % 5]);
      row += everywhere + (y == height - 1 ? top : "") + " ";
    }
  }
  return rows;
}

void Blast::PlayStill(const Drawing& rows, const std::string& members) {
  Play(rows, members);
  // Has to follow Play(), since the slots exist only once the level has started.
  for (const Slot* slot : *Slot::all) slot->slotGravity->SetEnabled(false);
}

Drawing Blast::Holes() {
  const LevelProfile& level = *LevelProfile::main;
  Drawing rows(level.height, std::string(level.width, '.'));
  for (const Slot* slot : *Slot::all) {
    // Slots count y from the bottom and a drawing from the top: with a height of 9, y 0 lands in
    // row 8.
    rows[level.height - 1 - slot->y()][slot->x()] = slot->chip() != nullptr ? '?' : '_';
  }
  return rows;
}

int Blast::HoleCount() {
  return static_cast<int>(std::ranges::count(*Slot::all, nullptr, &Slot::chip));
}

int Blast::Count(std::string_view type) {
  return static_cast<int>(std::ranges::count_if(*Slot::all, [type](const Slot* slot) {
    return slot->chip() != nullptr && slot->chip()->chipType == type;
  }));
}

}  // namespace lollimar
