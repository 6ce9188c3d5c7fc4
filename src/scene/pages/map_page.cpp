// The first page.
#include "scene/builders.h"
#include "scene/kit.h"
#include "scene/stage.h"
#include "shell/screens/page_names.h"

namespace lollimar {

void AddMapPage(Stage& stage) {
  Object& behind = stage.AddPanel("MapSurround", Tier::Backdrop, Entrance::Instant, Scenery::Map);
  behind.Add<Image>("backgrounds/map_surround").fit = Image::Fit::Cover;

  Object& hud = stage.AddPanel("MapHud", Tier::Hud, Entrance::Instant, Scenery::Map);
  kit::Picture(hud, "Logo", "ui/logo", {0, 80}, {360, 200});
  kit::Opens(kit::IconButton(hud, "Settings", "icons/settings", {44, 44}, 64, kit::Tone::Blue,
                             Anchor::kBottomLeft),
             Pages::kSettings);

  stage.AddPage({.name = Pages::kLevelList, .scenery = Scenery::Map, .soundtrack = "Map"});
}

}  // namespace lollimar
