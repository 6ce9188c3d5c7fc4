// The places that the map's pages keep for the rest of the game.
#pragma once

#include <string>

#include "scene/kit.h"

namespace lollimar {

class Stage;

inline constexpr const char* kMapPanel = "MapSurround";
inline constexpr const char* kMapHudPanel = "MapHud";

// The scrolling world, shown while `panel` is.
void AddLevelMap(Stage& stage, Object& panel);

inline constexpr float kDockButtonSize = 64;
// The map's round buttons: along the bottom of a tall screen and beside the map on a wide one.
// Its children line up by themselves, in the order of adding.
Object& MapDock(const Stage& stage);
Button& AddDockButton(const Stage& stage, std::string name, Sprite icon, kit::Tone tone);
// Keeps a part of the map's page from a new player until the first level is won.
void ShowAfterFirstLevel(const Stage& stage, Object& widget);

inline constexpr Vec2 kStartBoosterRowSize{352, 84};
// The level popup's row for the boosters that a level can be started with.
Object& StartBoosterRow(const Stage& stage);

}  // namespace lollimar
