/*
 * Runs commands from a stream and answers each in JSON. A command's usage text is also its
 * definition: the first word is its name, the others set how many arguments it takes, and the
 * whole serves as the error message.
 */
#include "playtest/script.h"

#include <istream>
#include <ostream>

#include "engine/data/strings.h"
#include "playtest/commands.h"

namespace lollimar::playtest {
namespace {

Command FindCommand(const std::string& name) {
  for (const auto family : {WindowCommands, LevelCommands, ProfileCommands, StateCommands}) {
    for (const Command& command : family()) {
      if (Arguments(command.usage).Word() == name) return command;
    }
  }
  throw Failure("unknown command " + name);
}

}  // namespace

Json RunCommand(Game& game, std::string_view line) {
  Arguments arguments(line);
  const Command command = FindCommand(arguments.Word());
  // The name is in the usage too, hence the one less: "give ITEM N" wants 2. "tap NAME..." wants
  // at least 1, as its dots allow more.
  const int wanted = Arguments(command.usage).wordsLeft() - 1;
  const int given = arguments.wordsLeft();
  if (given < wanted || (given > wanted && !command.usage.ends_with("..."))) {
    throw Failure("usage: " + ReplaceAll(command.usage, "...", ""));
  }
  Json answer = Json::NewObject().Set("ok", true);
  command.run(game, arguments, answer);
  return answer;
}

void RunScript(Game& game, std::istream& commands, std::ostream& answers) {
  for (std::string line; std::getline(commands, line);) {
    if (IsBlank(line)) continue;
    Json answer;
    try {
      answer = RunCommand(game, line);
    } catch (const std::exception& error) {
      // A failed command becomes an answer and the script goes on with the next line.
      answer = Json::NewObject().Set("ok", false).Set("error", error.what());
    }
    // std::endl flushes, so a program that waits for this answer before it sends more is not left
    // hanging.
    answers << answer.Dump() << std::endl;
  }
  game.Close();
}

}  // namespace lollimar::playtest
