#include <cstdlib>
#include <random>
#include <thread>

#include "app/back_ends.h"
#include "app/command_line.h"
#include "app/frame_loop.h"
#include "app/installation.h"
#include "desktop/data_folder.h"
#include "desktop/sdl/sdl_backends.h"
#include "engine/core/scene.h"
#include "engine/core/services.h"
#include "platform/device.h"
#include "scene/game_scene.h"

namespace lollimar {
namespace {

constexpr const char* kProgramName = "lollimar";

void Play(const Options& options) {
  const Storage storage =
      Storage::InFolder(options.dataDir.empty() ? desktop::DefaultDataFolder() : options.dataDir);
  Services services;
  ProvideWindowedServices(services, options, storage);

  Scene scene(services, std::random_device()());
  LoadGameScene(scene, {.dataFolder = ShippedDataFolder()});
  FrameLoop(scene, [](double seconds) {
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
  }).Run();
}

}  // namespace
}  // namespace lollimar

int main(int argc, char** argv) {
  using namespace lollimar;
  // A wrong option is answered on the terminal that gave it; what goes wrong after that may happen
  // to a player who started the game from a desktop menu, and sees no terminal.
  bool optionsRead = false;
  const auto body = [&] {
    const auto options =
        ReadCommandLine(argc, argv, kProgramName, "Lollimar Story, a match-three puzzle game");
    optionsRead = true;
    if (options) Play(*options);
    return EXIT_SUCCESS;
  };
  const auto showPlayer = [&](const std::string& line) {
    if (optionsRead) desktop::ShowErrorBox(platform::DeviceFacts().productName, line);
  };
  return RunProgram(kProgramName, body, showPlayer);
}
