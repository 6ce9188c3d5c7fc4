// A hurried player taps twice. Whatever a button buys, continues or confirms, it does once, and
// the second tap lands on whatever the first one brought without skipping a page.
#include <functional>

#include "ads/ads_journey.h"
#include "ads/video_allowance.h"
#include "engine/services/preferences.h"
#include "play/boosters/start_booster_button.h"
#include "play/session_assistant.h"
#include "profile/prefs_mngr.h"
#include "profile/profile_assistant.h"
#include "standins/ads/video.h"

namespace lollimar {
namespace {

// Fixture for a single table-driven test: a case first walks to the page that holds its button,
// the button is tapped twice, and the outcome must equal that of one tap. The helpers here build
// the starting states that several cases share.
class DoubleTaps : public AdsJourney {
 protected:
  // A null page means that the result takes time to arrive; the check then has to wait for it by
  // itself.
  struct Case {
    const char* name;
    std::function<void()> reach;  // the page that holds the button
    const char* button;
    const char* page;             // where one tap leads, when it leads there at once
    std::function<void()> check;  // what one tap brings
  };

  // The round hundred makes the balance afterwards tell how often something was paid: a spoon pack
  // at 38 leaves 62, and paying twice would leave 24.
  void OpenMarketOf(const std::string& good) {
    Start();
    Do("give coin 100");
    Tap("Coins");
    Tap(good);
  }
  // One move to play; the offer asks for coins when no video can be had.
  void RunOutOfMovesWithoutVideo() {
    // Both video services have to fail, or the continue could be had for a video instead of coins.
    // The hook is in place before the level is reached, and the test loop clears it again for the
    // next case.
    setup.adjustServices = [](Services& services) {
      services.Get<AdMobStandIn>().loading = Outcome::Fail;
      services.Get<VungleStandIn>().loading = Outcome::Fail;
    };
    RunOutOfMoves();
    // Twenty is chosen to expose a second purchase. The first continue costs 8 and leaves 12,
    // which is just what a second one would cost, so a tap that bought twice would go through and
    // leave nothing.
    Do("give coin 20");
    Settle();
  }
  void ExpectVideoContinue() {
    // The video has to run its full length before it pays, so the wait goes half a second beyond
    // it. A watched video brings three moves, where a continue for coins brings five.
    Wait(StandInVideo::kLengthSeconds + 0.5);
    Settle();
    EXPECT_EQ(Page(), "Field");
    EXPECT_EQ(session().movesCount, 3);
    // The day's count of videos is the second witness: it would read two if both taps had started
    // one.
    EXPECT_EQ(Prefs().GetInt(VideoAllowance::kDayCountKey), 1);
  }

  static int Coins() { return ProfileAssistant::main->TotalCoinBalance(); }
  static int Held(const std::string& good) { return ProfileAssistant::Held(good); }
};

TEST_F(DoubleTaps, DoOnceWhatOneTapDoes) {
  const Case cases[] = {
      {"a good on the shelf",
       [this] {
         OpenMarketOf("live");
         Tap("Close");
       },
       "hand", "ItemMarket", [] {}},
      {"a pack", [this] { OpenMarketOf("spoon"); }, "Buy1", "PurchaseSucceed",
       [] {
         EXPECT_EQ(Coins(), 62);
         EXPECT_EQ(Held("spoon"), 9);
       }},
      {"the purchase's OK",
       [this] {
         OpenMarketOf("hand");
         Tap("Buy2");
       },
       "OK", "Store", [] { EXPECT_EQ(Held("hand"), 18); }},
      {"the lives for a player who has none",
       [this] {
         Start();
         Do("give live 0");
         // Nine coins are the exact price of the lives, so the balance ends at zero.
         Do("give coin 9");
         Do("level 1");
         WaitForPage("NotEnoughLifes");
         Tap("GetLives");
       },
       "Buy0", "PurchaseSucceed",
       [] {
         EXPECT_EQ(Coins(), 0);
         EXPECT_EQ(Held("live"), 5);
       }},
      {"the OK of a purchase in a level",
       [this] {
         Play({"r r g r"});
         Prefs().SetInt(PrefsMngr::Pref("fingerInfo"), 1);
         Do("give coin 100");
         Tap("Finger");
         Tap("Buy0");
       },
       "OK", "Field", [] { EXPECT_EQ(Held("finger"), 1); }},
      {"the coins reward's OK",
       [this] {
         Start();
         Tap("Coins");
         // The reward comes in a server result instead of from the shop. Crediting it on both taps
         // would show as 50 coins.
         ProfileAssistant::UpdateLocalUserDataFromServerResult(R"({"CoinsToRedeem": 25})");
         WaitForPage("CoinsReward");
       },
       "OK", "Store", [] { EXPECT_EQ(Coins(), 25); }},
      {"a continue for coins", [this] { RunOutOfMovesWithoutVideo(); }, "Continue", "Field",
       [] {
         EXPECT_EQ(Coins(), 12);
         EXPECT_EQ(session().movesCount, 5);
       }},
      {"a free continue", [this] { RunOutOfMoves(); }, "Continue", "Field",
       [this] { ExpectVideoContinue(); }},
      {"the video's Watch",
       [this] {
         RunOutOfMoves();
         Tap("AboutVideo");
       },
       "Watch", "Field", [this] { ExpectVideoContinue(); }},
      {"the OK on a skipped video",
       [this] {
         RunOutOfMoves();
         Tap("Continue");
         Do("tap Close");
         WaitForPage("InterstitialVideoAdsInfo");
       },
       "OK", "NoMoreMoves", [this] { EXPECT_FALSE(Shows("Free")); }},
      {"giving up", [this] { RunOutOfMovesWithoutVideo(); }, "Decline", nullptr,
       [this] {
         // Declining brings the loss page only after a while, hence the wait here and the null
         // page above. The untouched 20 coins show that neither tap hit the paid continue.
         WaitForPage("YouLose");
         EXPECT_EQ(Coins(), 20);
       }},
      {"a booster's OK in a level",
       [this] {
         Play({"r r g r"});
         Do("give spoon 2");
         Tap("Spoon");
       },
       "OK", "Booster",
       [this] {
         // The OK only arms the booster; it is used up by picking a cell. Of two spoons one must
         // be left, and the session must have noted one use.
         Do("pick 0 0");
         WaitForPage("Field");
         EXPECT_EQ(Held("spoon"), 1);
         EXPECT_EQ(session().usedBoosters.size(), 1);
       }},
      {"a booster's OK before a level",
       [this] {
         Start();
         Do("unlock 5");
         Do("give bombs 1");
         Do("level 5");
         Settle();
         Tap("Bombs");
       },
       "OK", "LevelSelectedPopup",
       [] { EXPECT_EQ(*SUBoosterButton::bag, std::vector<std::string>{"bombs"}); }},
  };

  for (const Case& each : cases) {
    // The gaps reach from a second tap in the same step to one that may find the next page already
    // arriving. With 13 cases this makes 52 runs.
    for (const int stepsBetween : {0, 3, 8, 12}) {
      SCOPED_TRACE(testing::Message() << each.name << ", " << stepsBetween << " steps apart");
      // Each run begins with empty storage, since coins, goods and the day's video count would
      // otherwise carry over and upset the exact numbers in the checks.
      setup.storage = Storage::InMemory();
      setup.adjustServices = nullptr;
      each.reach();
      DoubleTap(each.button, stepsBetween);
      // The page is compared before the check runs, because several checks wait or play on and so
      // leave that page.
      if (each.page != nullptr) {
        EXPECT_EQ(Page(), each.page);
      }
      each.check();
    }
  }
}

}  // namespace
}  // namespace lollimar
