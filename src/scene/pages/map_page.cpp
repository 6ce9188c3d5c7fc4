// The first page: the level map, the wallpaper beside it and the counters and buttons over it.
#include "scene/map/map_page.h"

#include "scene/builders.h"
#include "scene/stage.h"
#include "scene/store/counters.h"
#include "shell/layout/banner_room.h"
#include "shell/layout/layout_adapters.h"
#include "shell/layout/screen_shape.h"
#include "shell/map/map_widgets.h"
#include "shell/screens/page_names.h"

namespace lollimar {
namespace {

// Builds the map's page from two panels: the world at the back, with wallpaper, side strip and
// level map, and over it the counters and the dock. MapDock finds the dock by its path of names,
// so AddDockButton and ShowAfterFirstLevel can be used once AddMapPage has created it.
// DockPlacement works out the dock's direction, size and place anew at each late update, so
// buttons may be added or hidden later without telling it.
constexpr Color kWallpaperPink = Color::Hex(0xFFE3EC);
constexpr float kDockGap = 4;
constexpr float kTrayPadding = 13;
constexpr float kTrayLip = 2;  // its frame is thicker at the bottom
constexpr float kEdgeMargin = 10;
// On a wide screen the map takes the middle 5/7; this is the centre of the strip left of it.
constexpr float kSideStripCenter = 1.0F / 14;

// Turns the dock to suit the screen, and fits its tray around the buttons that are shown.
class DockPlacement : public Component {
  void OnLateUpdate() override {
    const bool wide = ScreenIsWide();
    // An index into a Vec2, 0 for x and 1 for y. The direction across the dock is then 1 - along.
    const int along = wide ? 1 : 0;
    object().Require<Stack>().axis = wide ? Stack::Axis::TopToBottom : Stack::Axis::LeftToRight;

    Vec2 size(kDockButtonSize + 2 * kTrayPadding);
    // Starts one gap short, because each shown button brings a gap of its own. Three buttons give
    // 22 + 3 * 68 = 226, which is three times 64, two gaps and both paddings.
    size[along] = 2 * kTrayPadding - kDockGap;
    for (const Object* button : object().children()) {
      // Sets only the position across the dock; the Stack takes care of the other direction. Along
      // the bottom, the buttons are raised a little to look centred above the thicker lip.
      button->rect()->anchoredPosition[1 - along] = wide ? 0 : kTrayLip;
      if (button->activeSelf()) size[along] += button->rect()->size()[along] + kDockGap;
    }
    if (wide) {
      // The centre of the right-hand strip, 13/14 of the width, opposite the logo. It is lowered
      // by half a counter's height, since the coin counter takes the corner above.
      object().rect()->Place({0, -kCounterSize.y / 2}, size, {1 - kSideStripCenter, 0.5F});
    } else {
      object().rect()->Place({0, size.y / 2 + kDockGap}, size, Anchor::kBottom);
    }
  }
};

void AddWallpaper(Object& panel) {
  auto& camera = panel.AddChild("BackgroundCamera").Add<Camera>();
  // One step before the backdrop's canvas, so that the pink is cleared first and the panels are
  // drawn over it.
  camera.depth = Depth::kBackdropCanvas - 1;
  camera.layer = "Wallpaper";
  camera.clearColor = kWallpaperPink;
  Object& image = kit::Fill(panel, "Wallpaper");
  image.Add<Image>("backgrounds/map_surround").fit = Image::Fit::Cover;

  auto& disabler = panel.Add<BackgoundCameraDisabler>();
  disabler.BackgoundCamera = camera.object();
  disabler.BackgroundImage = image;
}

// The logo and the mascot fill the strip on the left of a wide screen.
void AddSideDecoration(Object& panel) {
  Object& strip = kit::Fill(panel, "SideStrip");
  // Twice the centre's 1/14 is 1/7 of the width, just what a map of 5/7 leaves free on each side.
  strip.rect()->anchorMax.x = 2 * kSideStripCenter;
  Object& fitted = kit::Node(strip, "Fitted", {0, 0}, {156, 260});
  fitted.Add<ScaleToFit>().maxScale = 1.2F;
  kit::Picture(fitted, "Logo", "ui/logo", {0, 70}, {148, 84});
  kit::Picture(fitted, "Mascot", "ui/mascot_cheer", {0, -40}, {112, 120});

  // The mask sits on the panel and not on the strip, so it is not switched off along with what it
  // hides.
  auto& mask = panel.Add<ScreenOrientationMask>();
  mask.screenOrientation = ScreenOrientationMask::TheScreenOrientation::Landscape;
  mask._childs = {strip};
}

}  // namespace

Object& MapDock(const Stage& stage) {
  return *stage.panel(kMapHudPanel).Find("LevelSelector/Dock");
}

Button& AddDockButton(const Stage& stage, std::string name, Sprite icon, kit::Tone tone) {
  return kit::IconButton(MapDock(stage), std::move(name), std::move(icon), {0, 0}, kDockButtonSize,
                         tone);
}

void ShowAfterFirstLevel(const Stage& stage, Object& widget) {
  // Each call adds another manager, one for each widget. It sits on the panel, so it stays active
  // while its widget is hidden.
  auto& manager = stage.panel(kMapHudPanel).Add<LevelListUIButtonManager>();
  manager.followed = MapDock(stage);
  manager.follower = widget;
}

void AddMapPage(Stage& stage) {
  Object& world = stage.AddPanel(kMapPanel, Tier::Backdrop, Entrance::Instant, Scenery::Map);
  AddWallpaper(world);
  AddSideDecoration(world);
  AddLevelMap(stage, world);

  Object& hud = stage.AddPanel(kMapHudPanel, Tier::Hud, Entrance::Instant, Scenery::Map);
  hud.Add<BannerRoom>();
  // Positions are those of the counters' centres, so half a counter is added to the margin. The
  // signs below turn the inset inwards from each corner.
  const Vec2 inset = kCounterSize / 2.0F + kEdgeMargin;
  AddLifeCounter(hud, {inset.x, -inset.y}, Anchor::kTopLeft);
  AddCoinCounter(hud, -inset, Anchor::kTopRight);

  Object& selector = kit::Fill(hud, "LevelSelector");
  selector.Add<LevelSelectorPosition>();
  Object& dock = kit::Node(selector, "Dock", {0, 0}, {0, 0});
  dock.Add<Image>("ui/hud_panel").blocksPointer = true;
  // May come before the Stack, because it asks for it only at a late update, when the dock is
  // complete.
  dock.Add<DockPlacement>();
  dock.Add<Stack>(Stack::Axis::LeftToRight, kDockGap);
  dock.Add<ScaleToFit>();
  // The dock must already hang under the selector here, since AddDockButton looks it up by name.
  kit::Opens(AddDockButton(stage, "Settings", "icons/settings", kit::Tone::Blue), Pages::kSettings);
  Button& help = AddDockButton(stage, "Help", "icons/help", kit::Tone::Blue);
  ShowAfterFirstLevel(stage, kit::Opens(help, Pages::kTargetModeDescription).object());

  stage.AddPage({.name = Pages::kLevelList, .scenery = Scenery::Map, .soundtrack = "Map"});
}

}  // namespace lollimar
