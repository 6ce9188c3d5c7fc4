// The coin store. Every coin purchase, and every prize at the price of 0, goes through Purchase.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/scene_static.h"
#include "engine/graphics/sprite.h"
#include "profile/store/store_goods.h"
#include "profile/store/store_inventory.h"

namespace lollimar {

class ZelboStoreAssistant : public Component {
 public:
  using BoosterItem = store::BoosterItem;
  using ItemMarket = store::ItemMarket;
  using ItemInfo = store::ItemInfo;
  using Inventory = store::Inventory;
  struct ItemIcon {
    std::string goodId;
    Sprite goodIdIcon;
  };

  static inline Handle<ZelboStoreAssistant> main;
  static inline SceneStatic<std::string> ZStoreCalledFrom;

  Handle<Object> ItemMarketWindow;  // carries an ItemMarketScript and the pack slots
  Handle<Object> PurchaseSucceed;   // carries a PurchaseSucceedScript
  std::vector<ItemMarket> itemsMarket;
  std::vector<ItemIcon> ItemsIcons;
  std::vector<ItemInfo> itemsList;

  // Null for an unknown id.
  const ItemInfo* GetItemByID(std::string_view id) const;
  // Empty for an unknown id.
  Sprite IconOf(std::string_view goodId) const;
  std::vector<std::string> RequriedLocalizationKeys() const;

  // Does nothing for a good that the store does not sell.
  void OpenItemMarket(const std::string& goodId, std::string originOfCall = {});
  void OpenLivesMarket(const std::string& originOfCall);

  // The page that the next purchase is reported to come from, unless it names its own.
  void SetOriginOfPurchase(std::string page) { originOfPurchase_ = std::move(page); }
  // Changes nothing when the player has too few coins. `price` is what coins cost in money.
  void Purchase(int coinsCost, const std::string& goodId, int goodCount,
                const std::string& purchasedFrom = {}, const std::string& originOfCall = {},
                const std::string& price = {});
  void ShowPurchaseSucceed(const std::string& title, const std::string& value, const Sprite& icon,
                           const std::string& description, bool purchaseSucceed);

 private:
  struct Order {
    std::string goodId;
    int count;
    int coinsCost;
    std::string origin;
  };

  void OnCreate() override;
  void OnStart() override { initializeInventory(); }

  void EventsMngr_OnWinSpinWheelWon(const std::string& itemId, int itemCount,
                                    const std::string& sourceName);
  static void AnnounceGoods(const Order& order);
  void AnnounceCoins(const Order& order);
  static void TrackPurchase(const Order& order, const std::string& price);

  void loadInventory();
  void initializeInventory();
  void setInventory(const std::string& goodId, int goodCount, int coinsCost);
  void consumeBooster(const std::string& boosterName, int count);
  void setWatchedRewadAdsToInventory(const std::string& adProvider, bool completed, bool clicked);
  void saveInventory() const;

  std::string originOfPurchase_;
  Inventory _inventory;
};

}  // namespace lollimar
