/*
 * Sends a tap on a booster's button to the info popup the first time and to the subclass's OnClick
 * from then on, with a preference for each item to tell the two apart. The popup's OK returns as
 * an event carrying the item id, and the button with that id starts AfterInfo. A running count of
 * pages shown lets that routine learn whether the player has moved on.
 */
#include "play/boosters/booster_offer.h"

#include "engine/core/object.h"
#include "engine/services/localization.h"
#include "engine/services/preferences.h"
#include "engine/ui/graphics.h"
#include "engine/ui/widgets.h"
#include "events/events_mngr.h"
#include "play/boosters/booster_button.h"
#include "profile/item_counter.h"
#include "profile/prefs_mngr.h"
#include "profile/store/zelbo_store_assistant.h"
#include "shell/screens/cpanel.h"
#include "shell/screens/page_names.h"
#include "shell/screens/ui_assistant.h"

namespace lollimar {
namespace {

std::string InfoKey(const std::string& itemId) { return PrefsMngr::Pref(itemId + "Info"); }

template <class Widget>
void PointAt(const std::string& itemId, const Object& button) {
  // Replaces whatever id the widgets held, so boosterItemId must be set before OnCreate runs.
  for (Widget* widget : button.GetAll<Widget>(Object::Among::All)) {
    widget->itemID = itemId;
    widget->Refresh();
  }
}

}  // namespace

void BoosterInfo::ButtonOKClicked() const { EventsMngr::SendBoostersInfoOKClicked(boosterItemId); }

void BoosterOffer::OnCreate() {
  EventsMngr::OnBoostersInfoOKClicked.Subscribe(this, &BoosterOffer::OnBoostersInfoOKClicked);
  UIAssistant::onShowPage.Subscribe(this, [this](const std::string& /*page*/) { ++pagesShown_; });
  PointAt<ItemCounter>(boosterItemId, object());
  PointAt<ItemMask>(boosterItemId, object());
  object().Require<Button>().onClick.Subscribe(this, [this] {
    // No page can be shown while a panel animates, and the info would be marked as seen.
    if (*CPanel::uiAnimation > 0) return;
    if (Prefs().HasKey(InfoKey(boosterItemId))) {
      OnClick();
    } else {
      ShowInfo();
    }
  });
}

void BoosterOffer::ShowInfo() const {
  BoostersInfo->boosterItemId = boosterItemId;
  BoostersInfo->boosterTitle->text = Translate("BoosterItem/" + boosterItemId);
  BoostersInfo->boosterDescription->text = Translate("BoosterInfo/" + boosterItemId);
  BoostersInfo->boosterImage->sprite = BoostersInfoImage;
  // Written as the popup is shown, not on its OK, so leaving the popup any other way still counts
  // as having seen it.
  Prefs().SetInt(InfoKey(boosterItemId), 1);
  UIAssistant::main->ShowPage(Pages::kBoostersInfo);
}

void BoosterOffer::OpenMarket(const std::string& originOfCall) const {
  BoosterButton::boosterSelectedId = boosterItemId;
  ZelboStoreAssistant::main->OpenItemMarket(boosterItemId, originOfCall);
}

Routine BoosterOffer::WaitOutTheInfo() {
  co_await Until([] { return UIAssistant::main->GetCurrentPage() != Pages::kBoostersInfo; });
  // The baseline for NothingShownSinceTheInfo: if the count is 5 here and a page shown during the
  // wait makes it 6, the check fails.
  pagesAtClose_ = pagesShown_;
  co_await Seconds(kAfterInfoSeconds);
}

void BoosterOffer::OnBoostersInfoOKClicked(const std::string& p_boosterItemId) {
  if (p_boosterItemId == boosterItemId && live()) StartRoutine(AfterInfo());
}

}  // namespace lollimar
