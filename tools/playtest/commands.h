// The commands of `playtest script`, in families: each is a file with a table, named in script.cpp.
#pragma once

#include <string_view>
#include <vector>

#include "engine/data/json.h"
#include "playtest/arguments.h"
#include "playtest/game.h"

namespace lollimar::playtest {

struct Command {
  // The name and a word for each argument. A last argument that ends in "..." may hold spaces.
  std::string_view usage;
  // Adds what it has to tell to `answer`, and throws to fail.
  void (*run)(Game& game, Arguments& arguments, Json& answer);
};

// Time, the window, buttons and pictures.
std::vector<Command> WindowCommands();
// The map, the board and the bot.
std::vector<Command> LevelCommands();
// Short cuts that change the profile: give and unlock.
std::vector<Command> ProfileCommands();
// Those that only look: pref and state.
std::vector<Command> StateCommands();

}  // namespace lollimar::playtest
