/*
 * Builds the table of commands that act on the map and the board, pairing each usage text with a
 * function that reads its arguments and passes them to the game.
 */
#include "playtest/bot.h"
#include "playtest/commands.h"
#include "playtest/levels.h"

namespace lollimar::playtest {
namespace {

// Braces evaluate from left to right, so X is read before Y.
int2 ReadCell(Arguments& arguments) { return {arguments.Int(), arguments.Int()}; }

void SwipeCell(Game& game, Arguments& arguments, Json& /*answer*/) {
  const int2 cell = ReadCell(arguments);
  // The names must keep the order of straightSides, which is indexed by OneOf's answer.
  Swipe(game, cell, Utils::straightSides.at(arguments.OneOf({"Top", "Bottom", "Right", "Left"})));
}

}  // namespace

std::vector<Command> LevelCommands() {
  return {
      {"level N", [](Game& game, Arguments& arguments, Json&) { TapLevel(game, arguments.Int()); }},
      {"swipe X Y SIDE", SwipeCell},
      {"pick X Y",
       [](Game& game, Arguments& arguments, Json&) { TapCell(game, ReadCell(arguments)); }},
      {"autoplay", [](Game& game, Arguments&, Json&) { Autoplay(game); }},
  };
}

}  // namespace lollimar::playtest
