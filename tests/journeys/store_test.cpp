/*
 * Plays through the coin shop: a preset inventory is loaded at the start, goods are bought by
 * taps, and balances, pages, events and saved statistics are compared. Purchases, prizes and coins
 * from the server all end in the same profile, which the helpers read anew at each call. The
 * inventory text has to be in place before the game starts. The statistics are kept in a
 * preference of their own, separate from the stock, and an upload takes away only what it had
 * carried.
 */
#include <gmock/gmock.h>

#include "engine/services/preferences.h"
#include "events/events_mngr.h"
#include "profile/profile_assistant.h"
#include "profile/store/store_inventory.h"
#include "server/srv_manager.h"
#include "standins/analytics.h"
#include "support/journey.h"

namespace lollimar {
namespace {

class StoreJourney : public Journey {
 protected:
  // The text lists name and count pairs, parted by semicolons, such as coin:10;coinGift:4.
  void StartWith(const std::string& inventory) {
    Preset("Profile_inventory", inventory);
    Start();
  }
  void OpenMarketOf(const std::string& good) {
    Tap("Coins");
    Tap(good);
  }
  // Bought and given coins are counted together, so coin:10;coinGift:4 gives 14.
  static int Coins() { return ProfileAssistant::main->TotalCoinBalance(); }
  static int Held(const std::string& good) { return ProfileAssistant::Held(good); }
  static store::Inventory Statistics() {
    return store::Inventory::FromText(Prefs().GetString("InventoryZA"));
  }
  // Needs at least one logged event, as back() on an empty list is undefined.
  static AnalyticsJournal::Event LastEvent() { return Use<LoggedAnalytics>().events.back(); }
};

TEST_F(StoreJourney, EveryPackOfEveryGoodCanBeBought) {
  struct Pack {
    int count, cost;
  };
  const std::pair<std::string, std::array<Pack, 3>> goods[] = {
      {"live", {{{5, 9}, {10, 15}, {20, 20}}}},     {"shaker", {{{3, 12}, {9, 31}, {18, 41}}}},
      {"spoon", {{{3, 15}, {9, 38}, {18, 50}}}},    {"finger", {{{1, 10}, {3, 24}, {9, 45}}}},
      {"ladybird", {{{3, 9}, {9, 22}, {18, 30}}}},  {"rainbow", {{{3, 15}, {6, 24}, {12, 30}}}},
      {"bombs", {{{3, 16}, {9, 36}, {18, 48}}}},    {"hand", {{{3, 18}, {9, 43}, {18, 53}}}},
      {"squareMatch", {{{1, 7}, {3, 18}, {9, 44}}}}};
  // All the packs together cost 723 coins, so 1000 are enough for the whole round.
  StartWith("coin:1000");
  Tap("Coins");
  ASSERT_EQ(LastEvent().name, "CoinCounter clicked");
  std::vector<std::string> keys;
  for (const auto& [key, value] : LastEvent().properties) keys.push_back(key);
  EXPECT_THAT(keys, testing::ElementsAre("Level", "PlayedSessionsCount", "AppStartCount",
                                         "AppVersion", "Platform", "AppStore"));
  EXPECT_EQ(LastEvent()["Level"], "1");
  for (const auto& [good, packs] : goods) {
    for (int slot = 0; slot < 3; ++slot) {
      // Both amounts are read before each purchase and compared as differences, so a good the
      // player already owns does not disturb the check.
      const int coins = Coins();
      const int held = Held(good);
      Tap(good);
      Tap("Buy" + std::to_string(slot));
      EXPECT_EQ(coins - Coins(), packs[slot].cost) << good << slot;
      EXPECT_EQ(Held(good) - held, packs[slot].count) << good << slot;
      EXPECT_TRUE(Shows(std::to_string(packs[slot].count) + "x"));
      Tap("OK");
      // The next round taps a good on this page, so going on from any other page would be
      // pointless.
      ASSERT_EQ(Page(), "Store");
    }
  }
  Tap("Close");
  EXPECT_EQ(Page(), "LevelList");
}

TEST_F(StoreJourney, OneCoinShortBuysNothingAndSaysSo) {
  // The smallest spoon pack costs 15, and 10 plus 4 makes 14.
  StartWith("coin:10;coinGift:4");
  OpenMarketOf("spoon");
  Tap("Buy0");
  EXPECT_EQ(Page(), "ItemMarket");
  EXPECT_TRUE(Shows("Not enough coins"));
  EXPECT_EQ(Coins(), 14);
  EXPECT_EQ(Held("spoon"), 0);
  EXPECT_TRUE(Use<LoggedAnalytics>().Named("Item Acquired").empty());

  // The command sets the gift to 5 and does not add to the 4: 10 plus 5 is exactly the price, so
  // nothing is left after the purchase.
  Do("give coinGift 5");
  Tap("Buy0");
  EXPECT_EQ(Coins(), 0);
  EXPECT_EQ(Held("spoon"), 3);
}

TEST_F(StoreJourney, DoubleTapsChargeOnceAndSkipNoPage) {
  // The gap decides whether the second tap meets the old page, the change between pages or the new
  // page. In each case it must have no effect.
  for (const int stepsBetween : {0, 3, 8, 12}) {
    SCOPED_TRACE(stepsBetween);
    StartWith("coin:100");
    Tap("Coins");
    DoubleTap("hand", stepsBetween);
    ASSERT_EQ(Page(), "ItemMarket");
    DoubleTap("Buy2", stepsBetween);
    ASSERT_EQ(Page(), "PurchaseSucceed");
    DoubleTap("OK", stepsBetween);
    EXPECT_EQ(Page(), "Store");
    // The largest hand pack costs 53 and holds 18, so 100 coins become 47.
    EXPECT_EQ(Coins(), 47);
    EXPECT_EQ(Held("hand"), 18);
  }
}

TEST_F(StoreJourney, APurchaseSurvivesACrashRightAfterTheTap) {
  StartWith("coin:40;spoon:3");
  SrvManager::EnableCustomEventsAnayltics = true;
  OpenMarketOf("spoon");
  // The start below follows with no wait in between, so the purchase must be saved in the tap
  // itself.
  Do("tap Buy1");
  EXPECT_EQ(LastEvent().name, "Item Acquired");
  EXPECT_EQ(LastEvent()["OriginOfCall"], "Store");
  EXPECT_EQ(LastEvent()["GoodPrice"], "38");
  const auto acquired = Use<LoggedStandardAnalytics>().Named("ItemAcquired");
  ASSERT_EQ(acquired.size(), 1U);
  EXPECT_EQ(acquired[0].Keys().front(), "currencyType");
  for (const auto& [key, value] : {std::pair("currencyType", "Soft"),
                                   {"store", "CandyStore"},
                                   {"amount", "9"},
                                   {"itemId", "spoon"},
                                   {"balance", "12"}}) {
    EXPECT_EQ(acquired[0][key], value) << key;
  }

  Start();
  EXPECT_EQ(Coins(), 2);
  EXPECT_EQ(Held("spoon"), 12);
  // From 40 coins 38 are paid, and 3 spoons become 12. The statistics count all 12 as received and
  // still held, with the 3 from the opening stock as free and none used.
  EXPECT_EQ(Statistics().BoosterRow("spoon"), (store::Booster{"spoon", 12, 12, 3, 0}));
}

TEST_F(StoreJourney, PrizesAreCreditedForNothing) {
  Start();
  EventsMngr::SendOnWinSpinWheel("hand", 2, "SpinWheel");
  // The third number is the free count: both won pieces appear there, since no coins were paid.
  EXPECT_EQ(Statistics().BoosterRow("hand"), (store::Booster{"hand", 2, 2, 2, 0}));

  EventsMngr::SendOnWinSpinWheel("coin", 100, "SpinWheel");
  EXPECT_EQ(LastEvent().name, "Coins Acquired");
  EXPECT_EQ(LastEvent()["OriginOfCall"], "SpinWheel");
  WaitForPage("PurchaseSucceed");
  EXPECT_TRUE(Shows("Gold Coins"));
  // Won coins go to the ordinary balance, not to the gift balance.
  EXPECT_EQ(ProfileAssistant::main->PaidCoinBalance(), 100);
}

TEST_F(StoreJourney, AnUploadClearsOnlyTheStatisticsItCarried) {
  StartWith("spoon:3");
  EventsMngr::SendInterstitialVideoAdCompleted("AdMob", true, true, 0, "", "");
  // This copy stands for what the upload carries. The changes that follow happen while it is under
  // way and must outlive the reply.
  const std::string sent = Prefs().GetString("InventoryZA");
  EXPECT_EQ(Statistics().Boosters.size(), 8);

  ProfileAssistant::main->ConsumeAsset("spoon", 1);
  EventsMngr::SendInterstitialVideoAdCompleted("AdMob", true, false, 0, "", "");
  store::Inventory::ForgetUploaded(sent);
  EventsMngr::SendOnStatsToServerOK();
  ProfileAssistant::main->ConsumeAsset("spoon", 1);

  // The three spoons received went out with the upload, so that count is 0. Two were used
  // afterwards, one before and one after the reply, which leaves 1 of 3. The first video, the
  // clicked one, is gone and the second remains. Rows with nothing new are dropped.
  EXPECT_EQ(
      Prefs().GetString("InventoryZA"),
      R"({"Boosters":[{"name":"spoon","totalCount":0,"remainingCount":1,"freeCount":0,)"
      R"("consumedCount":2}],"RewardAds":[{"name":"AdMob","totalCount":1,"clickedCount":0}]})");
}

TEST_F(StoreJourney, CoinsFromTheServerAreAnnouncedEvenWhileAPageOpens) {
  Start();
  Do("tap Coins");
  // The page asked for by the tap is still opening when the coins arrive, so the announcement must
  // wait for its turn and not be lost.
  ProfileAssistant::UpdateLocalUserDataFromServerResult(R"({"CoinsToRedeem": 25})");
  WaitForPage("CoinsReward");
  EXPECT_TRUE(Shows("+25"));
  EXPECT_TRUE(Shows("Here are 25 coins"));
  DoubleTap("OK", 3);
  // Closing the announcement uncovers the page that was opening, and the second tap must not close
  // that one too.
  EXPECT_EQ(Page(), "Store");
  EXPECT_EQ(Coins(), 25);
}

}  // namespace
}  // namespace lollimar
