// Kills the game again and again while the monkey plays it, and looks at the save each time.
#pragma once

#include <iosfwd>

#include "playtest/game.h"

namespace lollimar::playtest {

// `playtest kill`: one line of JSON. It plays in temporary folders of its own. Returns whether the
// game always started again on a whole save.
bool RunKills(GameSetup setup, int times, std::ostream& results);

}  // namespace lollimar::playtest
