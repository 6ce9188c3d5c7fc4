// A player who has had enough and wants the map.
#pragma once

#include "playtest/game.h"

namespace lollimar::playtest {

// Takes the way out of each page with the buttons that are in reach, and spends nothing. Throws a
// Failure when that does not lead to a map which is clear and answers taps.
void FindWayHome(Game& game);

}  // namespace lollimar::playtest
