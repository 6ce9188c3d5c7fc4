// The working copy of a level's design for one attempt, with its start colours drawn.
#pragma once

#include <array>
#include <vector>

#include "board/levels/level_profile.h"

namespace lollimar {

class Field {
 public:
  Field() = default;
  explicit Field(const LevelProfile& design);

  int width = 0;
  int height = 0;
  int colorCount = 0;
  // One to a position. Here `color_id` is a piece's colour id, not a colour of the design.
  std::vector<SlotSettings> slots;
  std::vector<int2> wall_horizontal;
  std::vector<int2> wall_vertical;
  // The colour id that each colour of the design has in this attempt.
  std::array<int, kColorCount> colorMask{};

 private:
  const SlotSettings* At(int2 position) const;
  int NewRandomChip(int2 position) const;
  void DrawStartColors();
};

}  // namespace lollimar
