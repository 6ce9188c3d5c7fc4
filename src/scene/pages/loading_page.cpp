// The curtain between the map and a level. Its lower part is left clear for an advertisement.
#include <array>

#include "scene/builders.h"
#include "scene/field/hud_cards.h"
#include "scene/map/map_page.h"
#include "scene/stage.h"
#include "shell/labels/vexa_label.h"
#include "shell/screens/page_names.h"

namespace lollimar {
namespace {

constexpr std::array kSweets{"pieces/red",   "pieces/orange", "pieces/yellow",
                             "pieces/green", "pieces/blue",   "pieces/purple"};
constexpr float kSweetSize = 46;
// The field build starts only once the curtain is drawn, so the caption keeps watching for it.
constexpr float kStatusRefreshSeconds = 0.1F;

ClipPtr Bounce(float delaySeconds) {
  return ClipBuilder(1.0F)
      .Track("", Property::Y,
             {{delaySeconds, 0},
              {delaySeconds + 0.2F, 20, Ease::Out},
              {delaySeconds + 0.4F, 0, Ease::In}})
      .Loop()
      .Build();
}

Object& AddWallpaper(Stage& stage, const std::string& name, Tier tier, Entrance entrance) {
  Object& panel = stage.AddPanel(name, tier, entrance);
  auto& wallpaper = panel.Add<Image>("backgrounds/map_surround");
  wallpaper.fit = Image::Fit::Cover;
  wallpaper.blocksPointer = true;
  return panel;
}

}  // namespace

void AddLoadingPage(Stage& stage) {
  // The curtain fades in over the map, or over this once a level's scenery has gone.
  const Object& behind = AddWallpaper(stage, "LoadingBackdrop", Tier::Backdrop, Entrance::Instant);
  Object& curtain = AddWallpaper(stage, Pages::kLoading, Tier::Cover, Entrance::Fade);

  Object& middle = kit::Node(curtain, "Middle", {0, 0}, {0, 0}, {0.5F, 0.58F});
  kit::PlayWhenShown(kit::Picture(middle, "Rays", "ui/rays", {0, 90}, Vec2(560)).object(),
                     kit::Spin(20));
  kit::Picture(middle, "Logo", "ui/logo", {0, 90}, {360, 200});
  Object& row = kit::Node(middle, "Sweets", {0, -62}, {0, 0});
  row.Add<Stack>(Stack::Axis::LeftToRight, 4);
  float delaySeconds = 0;
  for (const char* sweet : kSweets) {
    kit::PlayWhenShown(kit::Picture(row, "Sweet", sweet, {0, 0}, Vec2(kSweetSize)).object(),
                       Bounce(delaySeconds));
    delaySeconds += 0.1F;
  }
  // Says what is loading, and nothing on the way back to the map.
  VexaLabel& caption = hud::ShowWord(
      kit::Label(middle, "Caption", "", {0, -116}, {340, 44}, kit::kHeading), "WaitingStatus");
  caption.update = true;
  caption.delay = kStatusRefreshSeconds;

  stage.AddPage(
      {.name = Pages::kLoading, .panels = {behind.name, curtain.name}, .ignoring = {kMapPanel}});
}

}  // namespace lollimar
