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

}  // namespace

void MeasureMemory() {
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

  // Each level is played twice, so the two halves of the sitting should need the same.
  std::vector<double> firstHalf;
  std::vector<double> secondHalf;
  for (int played = 0; played < kLevelsPlayed; ++played) {
    PlayFromTheMap(game, played % static_cast<int>(Level::all->size()) + 1);
    (played < kLevelsPlayed / 2 ? firstHalf : secondHalf).push_back(ResidentMegabytes());
    if (played % 10 == 0) {
      auto m = mallinfo2();
      printf("%d rss %.1f peak %.1f inuse %.1f free %.1f mmap %.1f\n", played, ResidentMegabytes(),
             PeakMegabytes(getpid()), m.uordblks / 1e6, m.fordblks / 1e6, m.hblkhd / 1e6);
      fflush(stdout);
    }
  }
  ReportAtMost("peak over 200 levels in a row", PeakMegabytes(getpid()), "MB", 100);
  Report("between levels, the median of the first 100", Percentile(firstHalf, 0.5), "MB");
  Report("between levels, the median of the second 100", Percentile(secondHalf, 0.5), "MB");
}

}  // namespace lollimar::bench
