/*
 * Puts an orientation mask, a background switch and a popup resizer into one scene and checks how
 * they respond as the platform and the window size change. The scene is built once and the cases
 * run through it in order, so each case also tests the change from the shape before it. One step
 * after each change has to be enough for all three to catch up.
 */
#include "engine/ui/rect.h"
#include "shell/device/xaqobject.h"
#include "shell/layout/layout_adapters.h"
#include "shell/screens/ui_assistant.h"
#include "support/bare_scene.h"

namespace lollimar {
namespace {

using Layout = BareScene;

TEST_F(Layout, AdaptersFollowTheScreensShape) {
  using enum ScreenOrientationMask::TheScreenOrientation;
  using enum platform::RuntimePlatform;
  Handle<ScreenOrientationMask> mask;
  Handle<Object> squareOnly;
  Handle<Object> wallpaper;
  Handle<Rect> help;
  scene->Load([&] {
    Make<XAQOBJECT>();
    Make<UIAssistant>();
    mask = Make<ScreenOrientationMask>();
    mask->screenOrientation = Square;
    mask->_childs = {squareOnly = scene->NewObject("SquareOnly")};
    auto& disabler = Make<BackgoundCameraDisabler>();
    // Both fields point at the same object, so its one active flag shows what happens to either.
    disabler.BackgoundCamera = disabler.BackgroundImage = wallpaper = scene->NewObject("Wallpaper");
    help = Make<Rect>().Stretch();
    help->object().Add<HelpPopupResizer>();
  });
  EXPECT_TRUE(wallpaper->activeSelf());

  struct Case {
    platform::RuntimePlatform platform;
    Vec2 size;
    ScreenOrientationMask::TheScreenOrientation shape;
    bool wallpaper;
    float helpLeft;
  };
  // The Android case repeats the first size, yet the mask reports Portrait there, while the
  // wallpaper and the popup still go by the real size.
  for (const Case& each : {Case{LinuxPlayer, {1280, 720}, Landscape, true, 0.2F},
                           {LinuxPlayer, {800, 800}, Square, false, 0.05F},
                           {LinuxPlayer, {540, 960}, Portrait, false, 0},
                           {Android, {1280, 720}, Portrait, true, 0.2F}}) {
    device.given.platform = each.platform;
    display.size = each.size;
    Step();
    EXPECT_EQ(mask->AspectRatio, each.shape);
    // The mask's children are active just while the current shape equals the one it was given,
    // here Square.
    EXPECT_EQ(squareOnly->activeSelf(), each.shape == Square);
    EXPECT_EQ(wallpaper->activeSelf(), each.wallpaper);
    EXPECT_EQ(help->anchorMin.x, each.helpLeft);
  }
}

}  // namespace
}  // namespace lollimar
