// `playtest script`: a command a line, each answered with a line of JSON.
#pragma once

#include <iosfwd>
#include <string_view>

#include "engine/data/json.h"
#include "playtest/game.h"

namespace lollimar::playtest {

// The answer of a command that worked. One that did not throws.
Json RunCommand(Game& game, std::string_view line);

// Answers every line that is not blank, then closes the game as closing its window does.
void RunScript(Game& game, std::istream& commands, std::ostream& answers);

}  // namespace lollimar::playtest
