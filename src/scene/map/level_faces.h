// How each kind of level looks on the map and in its popup.
#pragma once

#include <array>

#include "board/levels/level_profile.h"

namespace lollimar {

struct LevelFace {
  FieldTarget target;
  const char* button;  // its button on the map
  const char* goal;    // what it asks the player to collect or clear
};

inline constexpr std::array<LevelFace, 6> kLevelFaces{{
    {FieldTarget::None, "ui/level_score", "ui/star"},
    {FieldTarget::Jelly, "ui/level_jelly", "board/jelly_2"},
    {FieldTarget::Block, "ui/level_block", "board/block_1"},
    {FieldTarget::Color, "ui/level_color", "pieces/red"},
    {FieldTarget::SugarDrop, "ui/level_sugar", "pieces/sugar"},
    {FieldTarget::Jam, "ui/level_jam", "board/jam_a"},
}};

}  // namespace lollimar
