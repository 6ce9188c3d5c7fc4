// The game in a real window and with real sound, played by playtest's hand.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "app/frame_loop.h"
#include "playtest/game.h"
#include "support/virtual_screen.h"

namespace lollimar::bench {

// Makes a set-up use a window on that screen, the mixer and a save in that folder.
void UseDesktop(playtest::GameSetup& setup, const VirtualScreen& screen,
                const std::filesystem::path& saveFolder);

struct Recording {
  double seconds = 0;
  double processSeconds = 0;
  std::vector<double> frameMilliseconds;  // of real time, without the sleep after each

  double framesPerSecond() const { return static_cast<double>(frameMilliseconds.size()) / seconds; }
  double percentOfACore() const { return processSeconds / seconds * 100; }
};

// Runs in real time, on the program's own frame loop.
class WindowedGame {
 public:
  explicit WindowedGame(WindowSize size, const std::filesystem::path& firstLevel = {});

  playtest::Game& game() { return *game_; }
  const VirtualScreen& screen() const { return screen_; }

  Recording Record(const std::function<void()>& play);

 private:
  void RunFrame(Scene& scene);

  VirtualScreen screen_;
  playtest::TemporaryFolder save_;
  std::vector<double> frameMilliseconds_;
  double restSeconds_ = 0;
  std::optional<FrameLoop> loop_;
  std::optional<playtest::Game> game_;
};

}  // namespace lollimar::bench
