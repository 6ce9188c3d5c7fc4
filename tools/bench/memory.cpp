// A long sitting in a window: from the map into a level, to its end and back, through every area.
#include <malloc.h>
#include <unistd.h>

#include "bench/figures.h"
#include "bench/sections.h"
#include "bench/windowed_game.h"
#include "board/levels/level.h"
#include "engine/core/scene.h"
#include "engine/core/services.h"
#include "engine/core/time.h"
#include "engine/graphics/frame.h"
#include "platform/display.h"
#include "play/session_assistant.h"
#include "playtest/bot.h"
#include "playtest/pages.h"
#include "profile/profile_assistant.h"
#include "shell/screens/page_names.h"

namespace lollimar::bench {
namespace {

using namespace playtest;

constexpr int kLevelsPlayed = 200;
// The sitting would last six hours, so it runs on a virtual clock and few of its steps are drawn.
constexpr int kStepsPerFrame = 45;

void PlayFromTheMap(Game& game, int level) {
  ProfileAssistant::main->local_profile->SetItem("live", 5);
  StartLevel(game, level);
  Autoplay(game);
  SessionAssistant& session = *SessionAssistant::main;
  session.Continue();
  game.WaitUntil("the level to end", [&] { return !session.attemptOpen(); });
  Settle(game);
  session.Quit();
  game.WaitUntil("the map", [] { return CurrentPage() == Pages::kLevelList; });
  Settle(game);
}

// The game has 100 levels, so the two halves of the sitting play the same ones.
std::vector<double> PlayHalfTheSitting(Game& game, double (*megabytes)()) {
  std::vector<double> afterEachLevel;
  for (int played = 0; played < kLevelsPlayed / 2; ++played) {
    PlayFromTheMap(game, played % static_cast<int>(Level::all->size()) + 1);
    afterEachLevel.push_back(megabytes());
  }
  return afterEachLevel;
}

void MeasureInAWindow() {
  const VirtualScreen screen({});
  const TemporaryFolder save;
  platform::DrawList frame;
  GameSetup setup{.runStep = [&frame](Scene& scene) {
    scene.Step();
    if (Time::Step() % kStepsPerFrame != 0) return;
    DrawScene(frame);
    Use<platform::Display>().Present(frame);
  }};
  UseDesktop(setup, screen, save.path());
  Game game(setup);

  const double first = Percentile(PlayHalfTheSitting(game, ResidentMegabytes), 0.5);
  const double second = Percentile(PlayHalfTheSitting(game, ResidentMegabytes), 0.5);
  ReportAtMost("peak over 200 levels in a row", PeakMegabytes(getpid()), "MB", 100);
  Report("between levels, the median of the first 100", first, "MB");
  Report("between levels, the median of the second 100", second, "MB");
}

double AllocatedMegabytes() {
  const struct mallinfo2 heap = mallinfo2();
  return static_cast<double>(heap.uordblks + heap.hblkhd) / 1e6;
}

// Bitmaps come and go by the megabyte, which would hide a slow leak.
void MeasureWithoutPictures() {
  Game game({});
  const auto afterASitting = [&] {
    PlayHalfTheSitting(game, AllocatedMegabytes);
    return PlayHalfTheSitting(game, AllocatedMegabytes).back();
  };
  const double first = afterASitting();
  Report("headless, the heap after 200 levels", first, "MB");
  ReportAtMost("its growth over 200 more", afterASitting() - first, "MB", 0.05);
}

}  // namespace

void MeasureMemory() {
  MeasureInAWindow();
  MeasureWithoutPictures();
}

}  // namespace lollimar::bench
