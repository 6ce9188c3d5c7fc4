// The moments at which much is drawn for the first time, in windows of several sizes.
#include <fmt/core.h>

#include "bench/boards.h"
#include "bench/figures.h"
#include "bench/sections.h"
#include "bench/windowed_game.h"
#include "engine/services/screen.h"
#include "playtest/bot.h"
#include "playtest/pages.h"
#include "shell/map/level_map.h"

namespace lollimar::bench {
namespace {

using namespace playtest;

// Drags until the list takes in the last index, however many drags that needs. On a screen 720
// high each goes from 360 to 252, and the wait lets the list move on before the next look.
void FlingToTheLastArea(Game& game) {
  const Vec2 middle = Screen::Size() / 2.0F;
  const int lastArea = static_cast<int>(LevelMap::main->locations.size()) - 1;
  while (!LevelMap::main->locationsList.contains(lastArea)) {
    game.Drag(middle, middle * Vec2(1, 0.7F));
    game.Wait(0.5);
  }
}

void OpenAndClose(Game& game, const std::string& button) {
  Tap(game, button);
  Settle(game);
  game.Press(platform::Key::Escape);
  AwaitPanels(game);
}

// As when its corner is dragged inwards and back.
void Resize(WindowedGame& window, WindowSize size) {
  // Percentages of the full size, not of the step before, rounded down: at 1280x720 the first is
  // 1254x705. The last is 100, so the window ends at the size it had.
  for (const int percent : {98, 96, 93, 90, 86, 82, 78, 75, 80, 85, 90, 95, 100}) {
    window.screen().Tell("windowsize", {std::to_string(size.width * percent / 100),
                                        std::to_string(size.height * percent / 100)});
    window.game().Step();
  }
  Settle(window.game());
}

// One window serves the whole sequence, so the order matters: what an earlier measurement has
// drawn is no longer new to the later ones, and the bombs need the level that the step before them
// started.
void MeasureAt(WindowSize size) {
  const Boards boards;
  WindowedGame window(size, boards.Bombs());
  Game& game = window.game();
  const auto measure = [&](std::string_view what, const std::function<void()>& play) {
    const std::vector<double> frames = window.Record(play).frameMilliseconds;
    Report(fmt::format("{}x{}, {}", size.width, size.height, what), Percentile(frames, 1),
           fmt::format("ms at worst, {:.1f} at the 90th percentile", Percentile(frames, 0.9)));
  };

  measure("scrolling the map", [&] { FlingToTheLastArea(game); });
  measure("opening popups", [&] {
    for (const char* button : {"Settings", "Coins", "Lives", "Wheel"}) OpenAndClose(game, button);
  });
  measure("resizing the map", [&] { Resize(window, size); });
  measure("starting a level", [&] {
    StartLevel(game, 1);
    Settle(game);
  });
  measure("two ultra bombs", [&] { SetOffBombs(game); });
  measure("resizing the board", [&] { Resize(window, size); });
}

}  // namespace

void MeasureStalls() {
  for (const WindowSize size : {WindowSize(), {1280, 720}, {1920, 1080}}) MeasureAt(size);
}

}  // namespace lollimar::bench
