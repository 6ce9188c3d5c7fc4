// What losing costs: continues and lives.
#include "board/pieces/chip.h"
#include "engine/core/scene.h"
#include "events/events_mngr.h"
#include "play/session_assistant.h"
#include "profile/profile_assistant.h"
#include "support/journey.h"

namespace lollimar {
namespace {

// Fixture for a level whose first star needs 900000 points, so each attempt ends at the offer to
// continue. Tests choose the inventory and the kind of limit, go to the offer, and read prices off
// the change in the coin balance.
class EconomyJourney : public Journey {
 protected:
  // Level 1 cannot be won.
  void StartWith(const std::string& inventory, const std::string& limitation = "Moves") {
    // The raw literal is closed and reopened around the limitation, which is the one part of the
    // level that varies.
    SetFirstLevel(R"({"levelUID": "hopeless", "colorCount": 5, "limit": 1, "limitation": ")" +
                  limitation + R"(",
      "firstStarScore": 900000, "secondStarScore": 900001, "thirdStarScore": 900002,
      "legend": {"v": {"chip": "SimpleChip", "generator": true}, "o": {"chip": "SimpleChip"}},
      "grid": ["vvvvvvv", "ooooooo", "ooooooo", "ooooooo", "ooooooo", "ooooooo", "ooooooo"]})");
    // The inventory is written as id and count, such as coin:39, and has to be stored before the
    // game starts.
    Preset("Profile_inventory", inventory);
    Start();
  }
  void PlayToTheOffer() {
    Do("level 1");
    Settle();
    Tap("Start");
    RunOut();
  }
  // Without a move, so that the only power-ups on the board are those of the bonus packs.
  void RunOut() {
    // Moves and time are both set to zero, so that the helper serves levels of either limitation.
    session().movesCount = 0;
    session().timeLeft = 0;
    WaitForPage("NoMoreMoves");
  }
  // Everything that is not a plain chip counts as a power-up. The order is that of the scene
  // search, so tests compare only counts.
  std::vector<std::string> Powerups() {
    std::vector<std::string> types;
    for (const Chip* chip : game().scene().FindAll<Chip>()) {
      if (chip->chipType != "SimpleChip") types.push_back(chip->chipType);
    }
    return types;
  }

  static SessionAssistant& session() { return *SessionAssistant::main; }
  static int Coins() { return ProfileAssistant::main->TotalCoinBalance(); }
  static int Lives() { return ProfileAssistant::Held("live"); }
};

TEST_F(EconomyJourney, ContinuesGrowDearerAndBringBonusPacks) {
  struct Step {
    int price;
    std::size_t powerups;  // on the board afterwards
  };
  // The coins cover exactly three continues: 8 + 12 + 19 = 39.
  StartWith("coin:39");
  PlayToTheOffer();
  // The offer is examined before paying, as it must name the pack in advance. Power-ups are a
  // running total: the second continue adds one, the third adds two more, which makes three. The
  // closing RunOut brings up the next, dearer offer.
  for (const auto [price, powerups] : {Step{8, 0}, Step{12, 1}, Step{19, 3}}) {
    const int coins = Coins();
    EXPECT_EQ(Shows("Bomb"), powerups > 0);
    EXPECT_EQ(Shows("Colour bomb"), powerups > 1);
    Tap("Continue");
    Wait(3);
    EXPECT_EQ(Page(), "Field");
    EXPECT_EQ(coins - Coins(), price);
    EXPECT_EQ(session().movesCount, 5);
    EXPECT_EQ(Powerups().size(), powerups);
    RunOut();
  }
  EXPECT_EQ(std::ranges::count(Powerups(), "UltraColorBomb"), 1);
}

TEST_F(EconomyJourney, ADoubleTapBuysOneContinue) {
  // A level against the clock is offered at the same first price of 8, but pays in time: 15
  // seconds and not five moves.
  StartWith("coin:100", "Time");
  PlayToTheOffer();
  EXPECT_TRUE(Shows("Out of time!"));
  DoubleTap("Continue", 0);
  EXPECT_EQ(Page(), "Field");
  EXPECT_EQ(Coins(), 92);
  EXPECT_EQ(session().addedExtraTime, 15);
}

TEST_F(EconomyJourney, OneCoinShortLeavesOnlyDeclining) {
  // The first continue costs 8. The tap on Continue must change neither the page nor the balance,
  // and the attempt still costs its life.
  StartWith("coin:7");
  PlayToTheOffer();
  EXPECT_TRUE(Shows("Not enough coins"));
  Tap("Continue");
  EXPECT_EQ(Page(), "NoMoreMoves");
  Tap("Decline");
  WaitForPage("YouLose");
  EXPECT_EQ(Coins(), 7);
  EXPECT_EQ(Lives(), 4);
}

TEST_F(EconomyJourney, ASkippedVideoLeadsBackToTheOfferAtItsPrice) {
  StartWith("coin:8");
  PlayToTheOffer();
  // The video becomes ready while the offer is already open, so the open page has to change over
  // to the free continue.
  EventsMngr::SendInterstitialVideoAdReady(true);
  EXPECT_TRUE(Shows("Free"));
  EXPECT_TRUE(Shows("+3 moves"));
  Do("tap Continue");
  EventsMngr::SendInterstitialVideoAdCompleted("AdMob", false, false, 0, "", "");
  WaitForPage("InterstitialVideoAdsInfo");
  EXPECT_EQ(Coins(), 8);

  Tap("OK");
  // A skipped video uses up the free offer but does not raise the price: the 8 coins still
  // suffice.
  EXPECT_FALSE(Shows("Free"));
  Tap("Continue");
  EXPECT_EQ(Page(), "Field");
  EXPECT_EQ(Coins(), 0);
  EXPECT_EQ(session().movesCount, 5);
}

TEST_F(EconomyJourney, LivesRunOutAndRefillWhileTheGameIsClosed) {
  StartWith("");
  for (int lives = 5; lives > 0; --lives) {
    ASSERT_EQ(Lives(), lives);
    PlayToTheOffer();
    // The life is taken on entering the level, so starting anew without finishing the attempt
    // leaves it spent.
    Start();  // killing the game does not bring the life back
  }
  Do("level 1");
  WaitForPage("NotEnoughLifes");
  Tap("Close");

  // The argument is the time away in minutes. Lives come back every 30 minutes: after 20 there is
  // none, and after 65 there are two, with a little under 25 minutes to go for the third. The
  // seconds that passed during play explain the two accepted readings.
  Restart(20);
  EXPECT_EQ(Lives(), 0);
  Restart(45);
  EXPECT_EQ(Lives(), 2);
  EXPECT_TRUE(Shows("24:") || Shows("23:"));
  // This is far more than the three missing lives need, so it shows that refilling stops at five.
  Do("clock 600");
  Wait(2);
  EXPECT_EQ(Lives(), 5);
  EXPECT_TRUE(Shows("Full"));
}

TEST_F(EconomyJourney, APlayerWithoutLivesCanBuySome) {
  StartWith("coin:9");
  // The command sets the number held and does not add to it, which empties the five lives of a new
  // player.
  Do("give live 0");
  Do("level 1");
  WaitForPage("NotEnoughLifes");
  Tap("GetLives");
  Tap("Buy0");
  Tap("OK");
  EXPECT_EQ(Page(), "LevelList");
  EXPECT_EQ(Lives(), 5);
  Do("level 1");
  WaitForPage("LevelSelectedPopup");
}

}  // namespace
}  // namespace lollimar
