// The map's level buttons and the board's cells, as a player reaches them.
#pragma once

#include "board/grid/int2.h"
#include "playtest/game.h"

namespace lollimar::playtest {

// Makes a level the player's newest.
void Unlock(int level);
// Scrolls the map to the level's button and taps it.
void TapLevel(Game& game, int level);

void TapCell(Game& game, int2 cell);
void Swipe(Game& game, int2 cell, Side side);

// A level is loading, or its board has not come to rest.
bool BoardInMotion();

}  // namespace lollimar::playtest
