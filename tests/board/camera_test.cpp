/*
 * Plays boards of three shapes in windows of many shapes and checks, in screen pixels, that the
 * camera centres the cells in the one FieldArea shown and fills it along the tighter axis. The
 * window changes while a board is in play, so the camera has to refit after each resize. A second
 * test covers the full-screen key.
 */
#include "engine/graphics/camera.h"
#include "board/view/field_area.h"
#include "board/view/game_camera.h"
#include "engine/services/screen.h"
#include "engine/ui/rect.h"
#include "shell/layout/layout_adapters.h"
#include "support/board_fixture.h"

namespace lollimar {
namespace {

TEST_F(Board, TheCameraFitsTheBoardIntoTheAreaThatIsShown) {
  // Nine rows of nine cells, then five of nine, then twelve of seven.
  const Drawing square(9, "? ? ? ? ? ? ? ? ?");
  const Drawing wide(5, "? ? ? ? ? ? ? ? ?");
  const Drawing tall(12, "? ? ? ? ? ? ?");
  for (const Drawing& board : {square, wide, tall}) {
    Play(board);
    Settle();
    for (const WindowSize size : {WindowSize{1280, 720},
                                  {800, 800},
                                  {840, 800},
                                  {800, 860},
                                  {1024, 768},
                                  {360, 640},
                                  {540, 1170}}) {
      SCOPED_TRACE(testing::Message() << size.width << "x" << size.height << ", " << board.size());
      game().Resize(size);
      Wait(0.1);
      const auto shown = game().scene().FindAll<FieldArea>();
      ASSERT_EQ(shown.size(), 1U);
      const Box area = shown[0]->object().rect()->WorldBox();
      // A slot's position is the centre of its cell, so the box needs half a cell more on each
      // side to reach the board's edges.
      const Vec2 halfCell(0.35F);
      const Camera& camera = *GameCamera::cam;
      const Box cells{camera.WorldToScreen(Vec2(Slot::all->front()->position()) - halfCell),
                      camera.WorldToScreen(Vec2(Slot::all->back()->position()) + halfCell)};

      const Vec2 filled = cells.size() / area.size();
      // The fuller axis decides: with 0.6 of the width and 0.9 of the height filled, 0.9 is what
      // counts.
      EXPECT_GT(std::max(filled.x, filled.y), 0.5);
      EXPECT_LT(std::max(filled.x, filled.y), 1.01);
      const bool nudged = shown[0]->parent->Require<ScreenOrientationMask>().screenOrientation ==
                          ScreenOrientationMask::TheScreenOrientation::Square;
      // The nudge is given in the units of FieldArea::size, so it is scaled to the area's pixels
      // before the centres are compared.
      const Vec2 nudge = GameCamera::kSquareNudge * area.size() / *FieldArea::size;
      EXPECT_LT(Length(cells.center() - area.center() - (nudged ? nudge : Vec2(0))), 3);
    }
  }
}

TEST_F(Board, F11TogglesFullScreen) {
  Start();
  // The game starts in a window, so the first press turns full screen on and the second turns it
  // off.
  for (const bool expected : {true, false}) {
    game().Press(platform::Key::F11);
    EXPECT_EQ(Use<platform::Display>().fullScreen(), expected);
  }
}

}  // namespace
}  // namespace lollimar
