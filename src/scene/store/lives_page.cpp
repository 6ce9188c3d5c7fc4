// The popup that turns a player without lives away from a level.
#include "profile/store/zelbo_store_assistant.h"
#include "scene/builders.h"
#include "scene/kit.h"
#include "scene/stage.h"
#include "scene/store/counters.h"
#include "shell/screens/page_names.h"

namespace lollimar {

void AddNotEnoughLifesPage(Stage& stage) {
  const Popup popup = stage.AddPopup(Pages::kNotEnoughLifes, "Lives/title", 420);
  kit::GoesBack(kit::CloseButton(popup.card), 0);

  // The mascot's right edge is at -6.5 and the heart's left edge at 10, so the two stand side by
  // side without touching.
  kit::Picture(popup.card, "Mascot", "ui/mascot_sad", {-72, 84}, {131, 140});
  kit::PlayWhenShown(AddHeart(popup.card, {72, 84}, 124), kit::Pulse());

  // The well ends at -96. The button below, measured from the card's bottom at -210, reaches up to
  // -116, which leaves 20 between them.
  Object& well = kit::Picture(popup.card, "Well", "ui/inset", {0, -48}, {300, 96}).object();
  kit::Label(well, "Caption", Translate("Lives/next"), {0, 22}, {270, 30}, kit::kBody);
  ShowNextLifeTimer(
      kit::Label(well, "Timer", "", {0, -16}, {270, 48}, kit::kHeading.Sized(32)).object());

  kit::OnClick(kit::TextButton(popup.card, "GetLives", "Lives/get", {0, 62}, {250, 64},
                               kit::Tone::Orange, Anchor::kBottom),
               [] { ZelboStoreAssistant::main->OpenLivesMarket(Pages::kNotEnoughLifes); });
  // The name must be the one given to AddPopup, since the page finds its panel by it.
  stage.AddPopupPage(Pages::kNotEnoughLifes, Scenery::Map);
}

}  // namespace lollimar
