// playtest: plays the real game without a window, for journeys, level balancing and pictures.
#include <CLI/CLI.hpp>
#include <iostream>

#include "app/command_line.h"
#include "desktop/system_device.h"
#include "engine/core/log.h"
#include "playtest/script.h"
#include "playtest/temporary_folder.h"

namespace lollimar::playtest {
namespace {

constexpr const char* kProgramName = "playtest";

// What a subcommand does once the command line has been read. Returns whether all went well.
using Mode = std::function<bool(GameSetup)>;

void AddScriptMode(CLI::App& app, Mode& mode) {
  app.add_subcommand("script", "Answer the commands on standard input")->callback([&mode] {
    mode = [](const GameSetup& setup) {
      Game game(setup);
      RunScript(game, std::cin, std::cout);
      return Log::ErrorCount() == 0;
    };
  });
}

int Main(int argc, char** argv) {
  const TemporaryFolder scratch;
  GameSetup setup;
  Mode mode;
  const auto addOptions = [&](CLI::App& app) {
    app.add_option("--seed", setup.seed, "Fixes every random draw (default: 1)")->type_name("N");
    app.add_option("--level", setup.firstLevel, "A level file to use in place of level 1")
        ->type_name("FILE");
    app.require_subcommand(1);
    AddScriptMode(app, mode);
  };
  const std::optional<Options> options = ReadCommandLine(
      argc, argv, kProgramName, "Plays Lollimar Story without a window", addOptions);
  if (!options) return EXIT_SUCCESS;

  setup.options = *options;
  setup.storage = Storage::InFolder(options->dataDir.empty() ? scratch.path() : options->dataDir);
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
