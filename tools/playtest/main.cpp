// playtest: plays the real game without a window, for journeys, level balancing and pictures.
#include <CLI/CLI.hpp>
#include <iostream>

#include "app/command_line.h"
#include "desktop/system_device.h"
#include "engine/core/log.h"
#include "engine/data/strings.h"
#include "playtest/bot.h"
#include "playtest/kills/kills.h"
#include "playtest/monkey/monkey.h"
#include "playtest/script.h"
#include "playtest/temporary_folder.h"

namespace lollimar::playtest {
namespace {

constexpr const char* kProgramName = "playtest";

// What a subcommand does once the command line has been read. Returns whether all went well.
using Mode = std::function<bool(GameSetup)>;

// The callback runs during parsing, before Main has filled in the storage, clock and machine. It
// therefore just leaves a function in `mode`, which Main calls once the setup is complete. The
// other modes work the same way.
void AddScriptMode(CLI::App& app, Mode& mode) {
  app.add_subcommand("script", "Answer the commands on standard input")->callback([&mode] {
    mode = [](const GameSetup& setup) {
      Game game(setup);
      RunScript(game, std::cin, std::cout);
      // Errors that were merely logged fail the run as well.
      return Log::ErrorCount() == 0;
    };
  });
}

// "A-B", or one level's number.
void ReadLevelRange(const std::string& text, BotPlan& plan) {
  // A single number is both front and back, so "7" means 7 to 7. Text that is not a number becomes
  // 0 and is refused below, as are "1-2-3" with its three parts and "9-3", which runs backwards.
  const std::vector<std::string> ends = Split(text, '-');
  plan.firstLevel = ParseInt(ends.front()).value_or(0);
  plan.lastLevel = ParseInt(ends.back()).value_or(0);
  if (ends.size() > 2 || plan.firstLevel < 1 || plan.lastLevel < plan.firstLevel) {
    throw CLI::ValidationError("--levels", "expected a range such as 1-10");
  }
}

void AddBotMode(CLI::App& app, Mode& mode) {
  // Shared, because the parser writes into the plan after this function has returned and the mode
  // reads it later still. The minutes and times below are held in the same way.
  const auto plan = std::make_shared<BotPlan>();
  CLI::App& bot = *app.add_subcommand("bot", "Play levels and print how each game went");
  // One text fills two fields, so a function reads it in place of a plain option. The
  // ValidationError it throws is reported like any other mistake on the command line.
  bot.add_option_function<std::string>(
         "--levels", [plan](const std::string& text) { ReadLevelRange(text, *plan); },
         "The levels to play (default: all)")
      ->type_name("A-B");
  bot.add_option("--games", plan->games, "Games on each level (default: 1)")
      ->type_name("N")
      ->check(CLI::PositiveNumber);
  bot.add_flag("--details", plan->details,
               "Also print limit_used, target_met, play_score and shuffles");
  bot.add_flag("--overtime", plan->overtime, "Give a game that runs out its limit once more");
  bot.callback([plan, &mode] {
    mode = [plan](const GameSetup& setup) {
      Log::SetPrintLevel(Log::Level::Warning);
      return RunBot(setup, *plan, std::cout);
    };
  });
}

// Neither today's date nor this computer may keep a seed from playing out the same again.
GameSetup Repeatable(GameSetup setup) {
  // Replaces the clock that Main sets to the present time. The script and bot modes keep that one.
  setup.clock = std::make_shared<VirtualClock>();
  // A default GameSetup supplies machine facts that were not read from this computer. `setup` is a
  // copy, so the caller's own stays as it was.
  setup.machine = GameSetup().machine;
  return setup;
}

void AddMonkeyMode(CLI::App& app, Mode& mode) {
  const auto minutes = std::make_shared<double>(10);
  CLI::App& monkey = *app.add_subcommand("monkey", "Play at random and report what goes wrong");
  monkey.add_option("--minutes", *minutes, "Minutes of game time (default: 10)")
      ->type_name("N")
      ->check(CLI::PositiveNumber);
  monkey.callback([minutes, &mode] {
    mode = [minutes](const GameSetup& setup) {
      Log::SetPrintLevel(Log::Level::Error);
      return RunMonkey(Repeatable(setup), *minutes, std::cout);
    };
  });
}

void AddKillMode(CLI::App& app, Mode& mode) {
  const auto times = std::make_shared<int>(100);
  CLI::App& kill = *app.add_subcommand("kill", "Kill the game at random and check each save");
  kill.add_option("--times", *times, "How often (default: 100)")
      ->type_name("N")
      ->check(CLI::PositiveNumber);
  kill.callback([times, &mode] {
    mode = [times](const GameSetup& setup) {
      Log::SetPrintLevel(Log::Level::Error);
      return RunKills(Repeatable(setup), *times, std::cout);
    };
  });
}

int Main(int argc, char** argv) {
  // Declared first and so destroyed last: the storage may lie in this folder for as long as the
  // mode runs.
  const TemporaryFolder scratch;
  GameSetup setup;
  Mode mode;
  // The options are bound to the fields of `setup` by reference, so parsing fills them in directly
  // and the defaults stand where an option is not given.
  const auto addOptions = [&](CLI::App& app) {
    app.add_option("--seed", setup.seed, "Fixes every random draw (default: 1)")->type_name("N");
    app.add_option("--level", setup.firstLevel, "A level file to use in place of level 1")
        ->type_name("FILE");
    // Exactly one subcommand must be named, which ensures that `mode` has been set by the time the
    // options come back.
    app.require_subcommand(1);
    AddScriptMode(app, mode);
    AddBotMode(app, mode);
    AddMonkeyMode(app, mode);
    AddKillMode(app, mode);
  };
  const std::optional<Options> options = ReadCommandLine(
      argc, argv, kProgramName, "Plays Lollimar Story without a window", addOptions);
  // `mode` may still be empty here, and calling an empty std::function throws.
  if (!options) return EXIT_SUCCESS;

  setup.options = *options;
  setup.storage = Storage::InFolder(options->dataDir.empty() ? scratch.path() : options->dataDir);
  // Starts at today's date but is a virtual clock from there on.
  setup.clock = std::make_shared<VirtualClock>(std::chrono::system_clock::now());
  setup.machine = desktop::ReadMachineFacts();
  return mode(std::move(setup)) ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace lollimar::playtest

int main(int argc, char** argv) {
  using namespace lollimar;
  return RunProgram(playtest::kProgramName, [&] { return playtest::Main(argc, argv); });
}
