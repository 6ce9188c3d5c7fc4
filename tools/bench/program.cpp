// The game's own program, watched from outside.
#include <fmt/core.h>

#include <thread>

#include "app/installation.h"
#include "bench/figures.h"
#include "bench/sections.h"
#include "engine/graphics/frame.h"
#include "playtest/pages.h"
#include "support/virtual_screen.h"

namespace lollimar::bench {
namespace {

using namespace std::chrono_literals;

constexpr WindowSize kSize;

// The program with a new player's save.
struct Launched {
  explicit Launched(const VirtualScreen& screen)
      : process({"env", "DISPLAY=" + screen.name(), ProgramFolder() / "lollimar", "--data-dir",
                 save.path(), "--language", "en", "--size",
                 fmt::format("{}x{}", kSize.width, kSize.height)}) {}

  // Stays ahead of process: members are built in this order, and the command line needs
  // save.path(). In reverse, the process is destroyed before its folder.
  playtest::TemporaryFolder save;
  Process process;
};

platform::PicturePtr PictureOfTheMap() {
  playtest::Game game({});
  playtest::Settle(game);
  return CaptureScreen();
}

void MeasureLaunch(const VirtualScreen& screen) {
  constexpr int kLaunches = 9;
  constexpr double kAnimatedShare = 0.05;
  const platform::PicturePtr map = PictureOfTheMap();
  // The map need not match exactly: a difference below 0.05 counts as being up.
  const auto mapIsUp = [&] { return Difference(screen.Look(), *map) < kAnimatedShare; };

  std::vector<double> seconds;
  for (int launch = 0; launch < kLaunches; ++launch) {
    // The launch before was destroyed at the end of its turn. While its picture lingers, mapIsUp
    // would hold at once and give a time near zero.
    Eventually([&] { return !mapIsUp(); });
    const double start = WallSeconds();
    const Launched game(screen);
    if (!Eventually(mapIsUp)) throw std::runtime_error("no map: " + game.process.errors());
    seconds.push_back(WallSeconds() - start);
  }
  ReportAtMost("from launch to the map, the median", Percentile(seconds, 0.5), "s", 0.5);
  Report("the slowest launch", Percentile(seconds, 1), "s");
}

// Lets the program calm down for 2 s, then divides its processor time by the real time that
// passed: 0.25 s spent over 5 s is 5. The real time is measured because a sleep can overrun.
double PercentOfACore(const Process& process) {
  std::this_thread::sleep_for(2s);
  const double start = WallSeconds();
  const double spentBefore = ProcessSeconds(process.id());
  std::this_thread::sleep_for(5s);
  return (ProcessSeconds(process.id()) - spentBefore) / (WallSeconds() - start) * 100;
}

}  // namespace

void MeasureProgram() {
  const VirtualScreen screen(kSize);
  MeasureLaunch(screen);

  const Launched game(screen);
  Report("left alone on the map, with music", PercentOfACore(game.process), "% of a core");
  Report("peak memory until then", PeakMegabytes(game.process.id()), "MB");
  screen.Tell("windowunmap");
  ReportAtMost("minimised", PercentOfACore(game.process), "% of a core", 1);
}

}  // namespace lollimar::bench
