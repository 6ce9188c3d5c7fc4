/*
 * Picks an icon by the selected booster's name, a rectangle by the picture's name and a corner by
 * the screen's shape, afresh on each enable.
 */
#include "play/boosters/booster_widgets.h"

#include "engine/core/object.h"
#include "engine/data/strings.h"
#include "engine/services/screen.h"
#include "engine/ui/graphics.h"
#include "engine/ui/rect.h"
#include "shell/labels/vexa_label.h"

namespace lollimar {

void SelectedBoosterIcon::OnEnable() {
  // The two lists run in parallel: a match at index 2 shows icons[2], so icons must be at least as
  // long as names. An unlisted name leaves the picture as it was.
  const auto found = std::ranges::find(names, VexaLabel::ValueOf("BoosterSelectedName"));
  if (found != names.end()) object().Require<Image>().sprite = icons.at(found - names.begin());
}

void BoosterImageResizer::OnEnable() {
  const std::string picture = object().Require<Image>().sprite.name();
  Rect& rect = object().Require<Rect>();
  if (Contains(picture, "RainbowHeartTutorial")) {
    rect.Place({-2, -85.9F}, {246, 130.4F});
  } else if (Contains(picture, "SpoonTutorial") || Contains(picture, "LadybirdTutorial")) {
    rect.Place({-2, -61.25F}, {246, 122.5F});
  } else {
    rect.Place({-2, -74}, {246, 78});
  }
}

void BoosterPopupPositioner::OnEnable() {
  Rect& topBar = object().Require<Rect>();
  if (Screen::Width() == Screen::Height()) {
    topBar.Place({-331, 83}, topBar.sizeDelta, Anchor::kBottomRight).pivot = Anchor::kBottomLeft;
  } else {
    topBar.Place({-30, -5}, topBar.sizeDelta, Anchor::kTopLeft).pivot = Anchor::kTopLeft;
  }
}

}  // namespace lollimar
