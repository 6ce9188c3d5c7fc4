/*
 * Opens the market for one good, carries out purchases and prizes, and shows their result.
 * OpenItemMarket fills the head and the pack slots, then shows the page. Purchase settles where
 * the order came from, checks the balance, announces the order, changes coins and goods in the
 * profile, saves it and tracks the sale. The origin stays in originOfPurchase_ between calls, so
 * an order that names none takes over the last one. OnCreate ties several methods to events, so
 * wheel prizes and the result popup get here without a direct call.
 */
#include "profile/store/zelbo_store_assistant.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/services.h"
#include "engine/services/localization.h"
#include "engine/ui/graphics.h"
#include "events/analytics_context.h"
#include "events/events_mngr.h"
#include "events/xanalytics.h"
#include "profile/item_counter.h"
#include "profile/profile_assistant.h"
#include "profile/saturating_add.h"
#include "profile/store/store_widgets.h"
#include "server/srv_manager.h"
#include "shell/audio/audio_assistant.h"
#include "shell/screens/cpanel.h"
#include "shell/screens/page_names.h"
#include "shell/screens/ui_assistant.h"

namespace lollimar {

void ZelboStoreAssistant::OnCreate() {
  using Str = const std::string&;
  main = this;
  loadInventory();
  EventsMngr::OnShowPurchaseSucceedScreen.Subscribe(this,
                                                    &ZelboStoreAssistant::ShowPurchaseSucceed);
  EventsMngr::OnWinSpinWheel.Subscribe(this, &ZelboStoreAssistant::EventsMngr_OnWinSpinWheelWon);
  EventsMngr::OnConsumeAsset.Subscribe(this, &ZelboStoreAssistant::consumeBooster);
  // The event carries six values, while the inventory needs the first three; the lambda drops the
  // rest.
  EventsMngr::OnInterstitialVideoAdCompleted.Subscribe(
      this, [this](Str adProvider, bool completed, bool clicked, std::int64_t, Str, Str) {
        setWatchedRewadAdsToInventory(adProvider, completed, clicked);
      });
  // By then the server client has taken what it sent off the stored record.
  EventsMngr::OnStatsToServerOK.Subscribe(this, &ZelboStoreAssistant::loadInventory);
}

// The pointer leads into itemsList, so it holds only until that list is changed. With a duplicate
// id, the first entry wins.
const store::ItemInfo* ZelboStoreAssistant::GetItemByID(std::string_view id) const {
  const auto found = std::ranges::find(itemsList, id, &ItemInfo::id);
  return found != itemsList.end() ? &*found : nullptr;
}

// Returns a copy of the sprite. AnnounceCoins relies on the empty sprite to notice a good that has
// no icon.
Sprite ZelboStoreAssistant::IconOf(std::string_view goodId) const {
  const auto found = std::ranges::find(ItemsIcons, goodId, &ItemIcon::goodId);
  return found != ItemsIcons.end() ? found->goodIdIcon : Sprite();
}

std::vector<std::string> ZelboStoreAssistant::RequriedLocalizationKeys() const {
  std::vector<std::string> keys;
  // Two keys for an item: the id "live" gives "item_live_description" and "item_live_name".
  for (const ItemInfo& item : itemsList) {
    keys.push_back("item_" + item.id + "_description");
    keys.push_back("item_" + item.id + "_name");
  }
  return keys;
}

void ZelboStoreAssistant::OpenItemMarket(const std::string& goodId, std::string originOfCall) {
  const auto good = std::ranges::find(itemsMarket, goodId, &ItemMarket::goodId);
  // Checked before the window is touched, so an unknown good leaves its current contents alone.
  if (good == itemsMarket.end()) return;

  const Sprite icon = IconOf(goodId);
  auto& head = ItemMarketWindow->Require<ItemMarketScript>();
  head.GoodID = goodId;
  head.title->text = good->titleLocalized();
  head.icon->sprite = icon;
  head.description->text = good->descriptionLocalized();

  const auto slots = ItemMarketWindow->GetAll<ZelboStorePurchaser>(Object::Among::All);
  for (std::size_t i = 0; i < slots.size(); ++i) {
    // Slot i takes pack i, so a good needs at least as many packs as the window has slots, since
    // at() throws past the end. Further packs are not shown.
    const BoosterItem& pack = good->boosterItemPacksList.at(i);
    // The `true` makes a purchase from these slots end in the result popup rather than a step
    // back.
    slots[i]->SetDetails(good->titleLocalized(), pack.packageName, icon, goodId, pack.goodCost,
                         pack.goodCount, true, pack.discount);
  }

  // With no origin given, the nearest panel above this object supplies the origin it was opened
  // with; without such a panel the origin stays empty.
  if (IsBlank(originOfCall)) {
    const CPanel* panel = object().GetInParents<CPanel>();
    originOfCall = panel != nullptr ? panel->OriginOfCall : "";
  }
  UIAssistant::main->ShowPage(Pages::kItemMarket, originOfCall);
}

void ZelboStoreAssistant::OpenLivesMarket(const std::string& originOfCall) {
  OpenItemMarket(ItemId::kLive, originOfCall);
}

// Serves coins and other goods alike. The order of steps matters: the announcements read the
// profile as it was before the order, while the save, the counters and the tracking come after the
// change.
void ZelboStoreAssistant::Purchase(int coinsCost, const std::string& goodId, int goodCount,
                                   const std::string& purchasedFrom,
                                   const std::string& originOfCall, const std::string& price) {
  // The origin is chosen in this order: originOfCall, then purchasedFrom, then whatever an earlier
  // call or SetOriginOfPurchase left behind.
  if (!IsBlank(originOfCall)) {
    originOfPurchase_ = originOfCall;
  } else if (!purchasedFrom.empty()) {
    originOfPurchase_ = purchasedFrom;
  }
  // Reports speak of "InGame" where the origin holds the name of the field page. The replaced text
  // is also what later orders inherit.
  originOfPurchase_ = ReplaceAll(originOfPurchase_, Pages::kField, "InGame");
  // A copy, since showing the result popup sets the origin of the next purchase.
  const Order order{goodId, goodCount, coinsCost, originOfPurchase_};

  ProfileAssistant& profile = *ProfileAssistant::main;
  // Leaves before anything is announced, charged or saved, though the origin chosen above is kept.
  // A prize at cost 0 passes with a balance of 0.
  if (profile.TotalCoinBalance() < coinsCost) return;

  const bool coins = ItemId::IsCoin(goodId);
  // Has to come before the goods are added, because AnnounceGoods works out the new balance
  // itself: with 3 held and 5 bought it reports 8, but after AddItem it would report 13.
  coins ? AnnounceCoins(order) : AnnounceGoods(order);
  profile.ConsumeCoins(coinsCost);
  coins ? profile.AddToBalance(goodCount) : profile.local_profile->AddItem(goodId, goodCount);
  // Saved once, after both the charge and the goods are in the profile, so the stored state does
  // not hold one without the other. The counters are refreshed after that to show the new amounts.
  profile.SaveUserInventory();
  ItemCounter::RefreshAll();
  AudioAssistant::Shot("Buy");

  // Coins are left out here; they are tracked in the profile's balance.
  if (!coins) setInventory(goodId, goodCount, coinsCost);
  // Coins are reported at their price in money, other goods at their cost in coins.
  TrackPurchase(order, coins ? price : std::to_string(coinsCost));
}

void ZelboStoreAssistant::EventsMngr_OnWinSpinWheelWon(const std::string& itemId, int itemCount,
                                                       const std::string& sourceName) {
  // The source name is passed as purchasedFrom, so it becomes the origin of the order. An empty
  // one leaves the earlier origin in place.
  Purchase(0, itemId, itemCount, sourceName);
}

void ZelboStoreAssistant::AnnounceGoods(const Order& order) {
  EventsMngr::SendOnIAPPurchased(order.goodId, std::to_string(order.coinsCost),
                                 "x" + std::to_string(order.count), order.origin, order.count, 0);
  // The switch holds back just the platform's analytics; the purchase event above goes out either
  // way.
  if (!*SrvManager::EnableCustomEventsAnayltics) return;
  Use<platform::StandardAnalytics>().ItemAcquired(
      {.currencyType = platform::CurrencyType::Soft,
       .store = "CandyStore",
       .amount = order.count,
       .itemId = order.goodId,
       .balance = SaturatingAdd(ProfileAssistant::Held(order.goodId), order.count)});
}

void ZelboStoreAssistant::AnnounceCoins(const Order& order) {
  const std::string count = std::to_string(order.count);
  // The count is joined to the id, so that packs of different sizes are told apart: "coin" with
  // 500 is sent as "coin500", with "x500" as its amount. The paid balance is the one before these
  // coins are added.
  EventsMngr::SendOnIAPPurchased(order.goodId + count, "", "x" + count, order.origin, order.count,
                                 ProfileAssistant::main->PaidCoinBalance());
  const Sprite icon = IconOf(order.goodId);
  // A missing icon is logged but does not stop the popup, which then opens with an empty picture.
  if (!icon) Log::Error("Unable to find a relevant icon fro the purchased item!");
  ShowPurchaseSucceed(Translate("Gold Coins"), count + "x", icon, "", true);
}

// GoodPrice is money for "Coins Acquired" and a number of coins for "Item Acquired", so the two
// events' prices cannot be added up.
void ZelboStoreAssistant::TrackPurchase(const Order& order, const std::string& price) {
  using namespace AnalyticsContext;
  const AnalyticsProperties properties{PlayerLevel(),
                                       PlayedSessionsCount(),
                                       AppStartCount(),
                                       {"OriginOfCall", order.origin},
                                       AppVersion(),
                                       Country(),
                                       {"GoodId", order.goodId},
                                       {"GoodCount", std::to_string(order.count)},
                                       {"GoodPrice", price},
                                       Platform(),
                                       AppStore()};
  XAnalytics::TrackEvent(ItemId::IsCoin(order.goodId) ? "Coins Acquired" : "Item Acquired",
                         properties);
}

void ZelboStoreAssistant::ShowPurchaseSucceed(const std::string& title, const std::string& value,
                                              const Sprite& icon, const std::string& description,
                                              bool purchaseSucceed) {
  if (!PurchaseSucceed) return;
  // Filled before the page is shown, so the popup does not appear with the result of an earlier
  // purchase.
  PurchaseSucceed->Require<PurchaseSucceedScript>().Fill(title, value, icon, description,
                                                         purchaseSucceed);
  UIAssistant::main->ShowWithoutAddToStack(Pages::kPurchaseSucceed);
}

}  // namespace lollimar
