/*
 * Connects a playtest game to a real window, a sound output and a save folder, and times its
 * frames. UseDesktop only prepares the set-up; the window opens when adjustServices is called.
 * WindowedGame sends the game's steps through RunFrame, whose times pile up until Record returns
 * those of one stretch of play.
 */
#include "bench/windowed_game.h"

#include <cstdlib>
#include <thread>
#include <utility>

#include "bench/figures.h"
#include "desktop/sdl/sdl_backends.h"
#include "desktop/system_clock.h"
#include "engine/core/services.h"
#include "playtest/pages.h"

namespace lollimar::bench {
namespace {

// The hand's events are the only ones that reach the game, but the window must still see its own.
class EventPump : public platform::Service {
 public:
  explicit EventPump(platform::InputSource& window) : window_(window) {}

  void Poll() override {
    while (window_.Next()) continue;
  }

 private:
  platform::InputSource& window_;
};

}  // namespace

void UseDesktop(playtest::GameSetup& setup, const VirtualScreen& screen,
                const std::filesystem::path& saveFolder) {
  setenv("DISPLAY", screen.name().c_str(), 1);
  setup.storage = Storage::InFolder(saveFolder);
  // The size is read now, so options.size must be set before this call.
  setup.adjustServices = [size = setup.options.size.value_or(WindowSize())](Services& services) {
    const std::shared_ptr window =
        desktop::OpenWindow({.title = "Lollimar", .width = size.width, .height = size.height});
    // Points at the display but shares ownership of the window, which keeps alive the input that
    // EventPump merely refers to.
    services.Provide<platform::Display>(
        std::shared_ptr<platform::Display>(window, &window->display()));
    services.Provide<EventPump>(std::make_shared<EventPump>(window->input()));
    services.Provide<platform::AudioOutput>(std::shared_ptr(desktop::MakeAudioOutput()));
  };
}

WindowedGame::WindowedGame(WindowSize size, const std::filesystem::path& firstLevel)
    : screen_(size) {
  playtest::GameSetup setup{
      .options = {.size = size},
      .firstLevel = firstLevel,
      .clock = std::make_shared<VirtualClock>(std::chrono::system_clock::now()),
      .runStep = [this](Scene& scene) { RunFrame(scene); }};
  UseDesktop(setup, screen_, save_.path());
  // The capture copies the function before the assignment replaces it, so both run, the desktop's
  // first.
  setup.adjustServices = [useDesktop = setup.adjustServices](Services& services) {
    useDesktop(services);
    services.Provide<platform::Clock>(std::make_shared<desktop::SystemClock>());
  };
  playtest::Settle(game_.emplace(setup));
}

void WindowedGame::RunFrame(Scene& scene) {
  // The loop needs the scene, first seen here. Its wish to rest is only noted, so the sleep stays
  // outside the timing.
  if (!loop_) loop_.emplace(scene, [this](double seconds) { restSeconds_ = seconds; });
  const double start = WallSeconds();
  loop_->RunFrame();
  frameMilliseconds_.push_back((WallSeconds() - start) * 1e3);
  // The exchange clears the request, so a frame that asks for no rest does not repeat the last
  // one's.
  std::this_thread::sleep_for(std::chrono::duration<double>(std::exchange(restSeconds_, 0)));
}

Recording WindowedGame::Record(const std::function<void()>& play) {
  frameMilliseconds_.clear();
  const double start = WallSeconds();
  const double spentBefore = ProcessSeconds();
  play();
  return {WallSeconds() - start, ProcessSeconds() - spentBefore, frameMilliseconds_};
}

}  // namespace lollimar::bench
