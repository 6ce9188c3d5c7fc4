#include "board/field/field.h"

#include <algorithm>
#include <numeric>

#include "board/grid/utils.h"
#include "engine/core/random.h"

namespace lollimar {

Field::Field(const LevelProfile& design)
    : width(design.width),
      height(design.height),
      colorCount(design.colorCount),
      wall_horizontal(design.wall_horizontal),
      wall_vertical(design.wall_vertical) {
  for (const SlotSettings& cell : design.slots) {
    if (At(cell.position) == nullptr) slots.push_back(cell);
  }
  DrawStartColors();
}

const SlotSettings* Field::At(int2 position) const {
  const auto found = std::find_if(slots.begin(), slots.end(), [position](const SlotSettings& cell) {
    return cell.position == position;
  });
  return found != slots.end() ? &*found : nullptr;
}

// A colour of the design, unlike those beside the cell where the level has colours enough.
int Field::NewRandomChip(int2 position) const {
  std::vector<int> candidates(colorCount);
  std::iota(candidates.begin(), candidates.end(), 1);
  for (const Side side : Utils::straightSides) {
    if (const SlotSettings* near = At(position + side)) std::erase(candidates, near->color_id);
  }
  return candidates.empty() ? Random::Range(1, colorCount + 1) : Utils::GetRandom(candidates);
}

void Field::DrawStartColors() {
  for (SlotSettings& cell : slots) {
    if (cell.color_id == 0) cell.color_id = NewRandomChip(cell.position);
  }

  // Never swapping an entry with itself makes the mask one cycle: no colour keeps its place.
  std::iota(colorMask.begin(), colorMask.end(), 0);
  for (int i = kColorCount - 1; i > 0; --i) std::swap(colorMask[i], colorMask[Random::Range(0, i)]);

  for (SlotSettings& cell : slots) {
    if (cell.color_id < 1) continue;
    --cell.color_id;
    if (cell.color_id < kColorCount) cell.color_id = colorMask[cell.color_id];
  }
}

}  // namespace lollimar
