// The game without a window, in processor time.
#include "bench/boards.h"
#include "bench/figures.h"
#include "bench/sections.h"
#include "board/levels/level.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/graphics/frame.h"
#include "play/session_assistant.h"
#include "playtest/bot.h"
#include "playtest/pages.h"

namespace lollimar::bench {
namespace {

using namespace playtest;

constexpr int kBoardsTried = 20;

// A game on every level, each with its own start-up.
void MeasureHeadlessPlay() {
  std::vector<double> speeds;
  double gameSeconds = 0;
  double spentSeconds = 0;
  // The number of levels is read once a game exists, so the loop begins with 1 and learns the real
  // count in its first pass.
  for (int level = 1, levels = 1; level <= levels; ++level) {
    // Taken before the game is built, so its start-up is part of the time.
    const double start = ThreadSeconds();
    Game game({});
    levels = static_cast<int>(Level::all->size());
    StartLevel(game, level);
    Autoplay(game);
    const double spent = ThreadSeconds() - start;
    // Game seconds for each processor second: 120 played in 0.2 is a speed of 600.
    speeds.push_back(Time::Unscaled() / spent);
    gameSeconds += Time::Unscaled();
    spentSeconds += spent;
  }
  // Totals are divided, not speeds averaged. Two games of 100 seconds that took 0.1 and 0.4 give
  // 200 / 0.5 = 400, where the mean of their speeds would be 625.
  ReportAtLeast("headless play, every level once", gameSeconds / spentSeconds, "x real time", 500);
  // A share of 0 picks the smallest value.
  Report("the slowest of them", Percentile(speeds, 0), "x real time");
}

void MeasureBombs() {
  const Boards boards;
  std::vector<double> milliseconds;
  platform::DrawList frame;
  bool blasting = false;
  const auto timedStep = [&](Scene& scene) {
    const double start = ThreadSeconds();
    scene.Step();
    DrawScene(frame);
    // The game also steps through here while it starts and settles; those steps run but are not
    // kept.
    if (blasting) milliseconds.push_back((ThreadSeconds() - start) * 1e3);
  };
  for (std::uint64_t seed = 1; seed <= kBoardsTried; ++seed) {
    // Fixed seeds from 1 to 20 keep the runs of this bench comparable.
    Game game({.seed = seed, .firstLevel = boards.Bombs(), .runStep = timedStep});
    StartLevel(game, 1);
    Settle(game);
    // Set after the board has settled, so the samples begin with the swipe and last until the
    // board has refilled.
    blasting = true;
    SetOffBombs(game);
    blasting = false;
  }
  // The steps of the 20 boards are pooled, so this is a percentile over steps and not over boards.
  ReportAtMost("step and draw list, two ultra bombs, 99th percentile",
               Percentile(milliseconds, 0.99), "ms", 1);
  Report("the median", Percentile(milliseconds, 0.5), "ms");
}

void MeasureFindMoves() {
  constexpr int kCalls = 200;
  const Boards boards;
  std::vector<double> microseconds;
  for (std::uint64_t seed = 1; seed <= kBoardsTried; ++seed) {
    Game game({.seed = seed, .firstLevel = boards.Plain()});
    StartLevel(game, 1);
    Settle(game);
    const double start = ThreadSeconds();
    for (int call = 0; call < kCalls; ++call) SessionAssistant::main->FindMoves();
    // One sample is the mean of 200 calls, which evens out the cost of reading the clock: 0.01
    // seconds in total gives 50 microseconds a call.
    microseconds.push_back((ThreadSeconds() - start) * 1e6 / kCalls);
  }
  // A share of 1 takes the board with the highest mean, not the slowest single call.
  ReportAtMost("FindMoves on 9 x 9, the slowest board", Percentile(microseconds, 1), "us", 100);
}

}  // namespace

void MeasureLogic() {
  MeasureHeadlessPlay();
  MeasureBombs();
  MeasureFindMoves();
}

}  // namespace lollimar::bench
