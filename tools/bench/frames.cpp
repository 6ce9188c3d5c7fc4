// Play in a window of the usual size, and what the window costs while little or nothing moves.
#include <cmath>

#include "bench/boards.h"
#include "bench/figures.h"
#include "bench/sections.h"
#include "bench/windowed_game.h"
#include "playtest/bot.h"
#include "playtest/pages.h"

namespace lollimar::bench {
namespace {

using namespace playtest;

constexpr int kLevelPlayed = 12;
constexpr double kIdleSeconds = 3;

void ReportFrames(const std::string& what, const Recording& recording) {
  // Rounded before it is judged: 59.6 frames/s counts as 60 and passes, 59.4 misses.
  ReportAtLeast(what, std::round(recording.framesPerSecond()), "frames/s", 60);
  Report("  a frame, the median", Percentile(recording.frameMilliseconds, 0.5), "ms");
  Report("  a frame, the 99th percentile", Percentile(recording.frameMilliseconds, 0.99), "ms");
}

// Returns the percentage of the window that was drawn meanwhile.
double LeaveAlone(WindowedGame& window, const std::string& where) {
  // Movement left over from the step before would otherwise count as idle cost.
  Settle(window.game());
  window.screen().Wipe();
  // Taken before the wait, as the black picture to compare with.
  const platform::Picture wiped = window.screen().Look();
  const Recording idle = window.Record([&] { window.game().Wait(kIdleSeconds); });
  Report("left alone on " + where, idle.percentOfACore(), "% of a core");
  // With a tolerance of 0, a pixel counts as soon as it is no longer black; one that was drawn
  // again in black does not show. A share of 0.25 is returned as 25.
  return Difference(wiped, window.screen().Look(), 0) * 100;
}

}  // namespace

void MeasureFrames() {
  const Boards boards;
  {
    // The braces close this window before the next one opens.
    WindowedGame window({});
    StartLevel(window.game(), kLevelPlayed);
    ReportFrames("a whole level", window.Record([&] { Autoplay(window.game()); }));
  }
  WindowedGame window({}, boards.Bombs());
  Game& game = window.game();
  // LeaveAlone runs before Report prints, so its own line on processor use comes first and this
  // one stands beneath it.
  Report("  drawn again", LeaveAlone(window, "the map"), "% of it");
  StartLevel(game, 1);
  Report("  drawn again", LeaveAlone(window, "a board"), "% of it");
  Tap(game, "Pause");
  // A budget of 0 means that a single pixel drawn on the paused page is a miss.
  ReportAtMost("  drawn again", LeaveAlone(window, "a still page"), "% of it", 0);
  Tap(game, "Resume");
  // The board must be running and at rest again before the bombs are swiped.
  Settle(game);
  ReportFrames("two ultra bombs on 12 x 12", window.Record([&] { SetOffBombs(game); }));
}

}  // namespace lollimar::bench
