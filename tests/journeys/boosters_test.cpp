/*
 * Plays short games on drawn boards and checks what a booster costs: how many are held afterwards,
 * what the session reports as used, and whether the move count changes. Drawings list rows from
 * the top, while picks and swipes count x from the left and y from the bottom, both from 0. Tap,
 * pick and swipe commands stand in for the player, and the waits between them place a command
 * inside or outside a booster's delay. Many tests therefore depend on the order and the length of
 * their steps.
 */
#include <gmock/gmock.h>

#include <functional>

#include "board/field/field_assistant.h"
#include "board/levels/level.h"
#include "engine/core/scene.h"
#include "engine/services/preferences.h"
#include "engine/ui/widgets.h"
#include "play/boosters/booster_button.h"
#include "play/boosters/start_booster_button.h"
#include "profile/prefs_mngr.h"
#include "profile/profile_assistant.h"
#include "standins/analytics.h"
#include "support/board_fixture.h"

namespace lollimar {
namespace {

using testing::AnyOf;
using testing::ElementsAre;
using testing::IsEmpty;

// No match, and one move: the red on the right of the bottom row.
const std::vector<std::string> kRows{"U g b yj",  //
                                     "g S y b/", "r r p r"};

class Boosters : public Board {
 protected:
  // Hands over some of a booster whose info has been seen.
  void Give(const std::string& id, int count) {
    // With this mark set, the first tap goes straight to the booster. Tests about the info popup
    // use a bare "give" instead, which leaves the mark alone.
    Prefs().SetInt(PrefsMngr::Pref(id + "Info"), 1);
    Do("give " + id + " " + std::to_string(count));
  }
  // Read from the loaded profile at each call, so a count taken after a step shows what that step
  // spent.
  static int Held(const std::string& id) { return ProfileAssistant::LoadedProfile()->Item(id); }
  static int Pieces(const std::string& type) {
    return static_cast<int>(
        std::ranges::count(FieldAssistant::main->ChipListInField(), type, &Chip::chipType));
  }
  // One "name value" text for each use, in the order the session recorded them, which is what
  // ElementsAre compares.
  static std::vector<std::string> Reported() {
    std::vector<std::string> uses;
    for (const UsedBoosters& use : session().usedBoosters) {
      uses.push_back(use.boosterName + " " + std::to_string(use.value));
    }
    return uses;
  }

  // Opens the popup of a level with that number and a plain board.
  void OpenLevel(int number) {
    // The number gets a copy of level 1's design, so StartOnPlainBoard has to come first. The copy
    // still says it is level 1 until the next line renumbers it.
    LevelProfile& level = (*Level::all)[number] = Level::all->at(1);
    level.level = number;
    Level::LoadLevel(number, false);
    Settle();
  }
  void StartOnPlainBoard() {
    // Matches are not meant to win this level by the way, hence star scores from 100000 up. The
    // limit of 30 is what the ladybird test divides into thirds.
    SetFirstLevel(R"({"levelUID": "plain", "limit": 30, "firstStarScore": 100000,
      "secondStarScore": 200000, "thirdStarScore": 300000,
      "legend": {"v": {"chip": "SimpleChip", "generator": true}, "o": {"chip": "SimpleChip"}},
      "grid": ["vvvvvvv", "ooooooo", "ooooooo", "ooooooo", "ooooooo", "ooooooo"]})");
    Start();
  }
};

TEST_F(Boosters, TheFirstTapExplainsAndItsOkStartsTheBoosterOnce) {
  Play(kRows);
  Do("give spoon 2");
  Tap("Spoon");
  EXPECT_EQ(Page(), "BoostersInfo");
  EXPECT_TRUE(Shows("Spoon"));

  // An impatient second tap, while the OK's start is still pending.
  Do("tap OK");
  // Short enough that the start asked for by OK is still pending. After the longer wait below, one
  // booster must be raised, not two.
  Wait(0.3);
  Do("tap Spoon");
  Wait(1.5);
  EXPECT_EQ(Page(), "Booster");
  Do("pick 1 2");
  WaitForPage("Field");
  EXPECT_EQ(Held("spoon"), 1);
  EXPECT_THAT(Reported(), ElementsAre("spoon 1"));
  const auto spent = Use<LoggedStandardAnalytics>().Named("ItemSpent");
  ASSERT_EQ(spent.size(), 1U);
  // The balance is the count before the spending: 2 were held, 1 is spent, and Held already says
  // 1.
  EXPECT_EQ(spent[0].properties, (platform::AnalyticsProperties{{"currencyType", "Soft"},
                                                                {"store", "UsedBoosters"},
                                                                {"amount", "1"},
                                                                {"itemId", "spoon"},
                                                                {"balance", "2"},
                                                                {"itemType", ""},
                                                                {"level", "1"}}));
}

TEST_F(Boosters, WithNoneHeldATapLeadsToTheMarket) {
  Play(kRows);
  Tap("Shaker");
  Do("tap OK");
  WaitForPage("ItemMarket");
  Settle();
  Tap("Close");
  // The info was seen on the first tap, so this one reaches the market with no popup in between.
  Tap("Shaker");
  EXPECT_EQ(Page(), "ItemMarket");
  EXPECT_THAT(Reported(), IsEmpty());
}

// The OK's wait belongs to the board it was given on: another page shown meanwhile calls it off.
TEST_F(Boosters, TheInfosOkStartsNothingOnceThePlayerHasMovedOn) {
  const std::vector<std::vector<std::string>> ways{
      {"Pause", "Home"}, {"Pause", "Restart", "Start"}, {"Finger", "Close"}, {"Pause", "Resume"}};
  for (const std::vector<std::string>& taps : ways) {
    // Both outcomes of the OK have to be called off: with 3 held it would start the booster, with
    // 0 it would open the market.
    for (const int held : {3, 0}) {
      SCOPED_TRACE(testing::PrintToString(taps) + " with " + std::to_string(held));
      Play(kRows);
      // These marks outlive a Play, so they are cleared in each round. Otherwise the second round
      // would find both infos already seen, and there would be no OK to tap.
      for (const char* seen : {"ladybirdInfo", "fingerInfo"})
        Prefs().DeleteKey(PrefsMngr::Pref(seen));
      Do("give live 5");
      Do("give ladybird " + std::to_string(held));
      Tap("Ladybird");
      Do("tap OK");
      Wait(0.15);
      for (const std::string& button : taps) Tap(button);
      // Outlasts the OK's wait: in the undisturbed run at the end, one second is enough for the
      // ladybird to be spent.
      Wait(2);
      EXPECT_EQ(Page(), taps.back() == "Home" ? "LevelList" : "Field");
      EXPECT_EQ(Held("ladybird"), held);
      EXPECT_EQ(Pieces("Ladybird"), 0);
      EXPECT_THAT(Use<LoggedStandardAnalytics>().Named("ItemSpent"), IsEmpty());
    }
  }

  // Nothing in between: the OK starts the booster.
  Play(kRows);
  Prefs().DeleteKey(PrefsMngr::Pref("ladybirdInfo"));
  Do("give ladybird 3");
  Tap("Ladybird");
  Do("tap OK");
  Wait(1);
  EXPECT_EQ(Held("ladybird"), 2);
}

TEST_F(Boosters, TheSpoonCrushesOneCellButNeverSugar) {
  Play(kRows, R"("target": "Jelly")");
  Give("spoon", 1);
  Tap("Spoon");
  // The U in the top left corner. The pick is refused, but the spoon stays raised, so the next
  // pick needs no new tap.
  Do("pick 0 2");
  Wait(2);
  EXPECT_EQ(Page(), "Booster");

  Do("pick 3 2");
  Wait(0.3);
  Do("key Escape");  // too late to cancel
  WaitForPage("Field");
  Rest();
  // Only the picked cell, x 3 and y 2, differs from kRows, and the 30 moves below show that the
  // strike was not charged as a move.
  EXPECT_EQ(Rows(), (Drawing{"U g b _", "g S y b/", "r r p r"}));
  EXPECT_EQ(Held("spoon"), 0);
  EXPECT_EQ(session().movesCount, 30);
}

TEST_F(Boosters, TheFingerTurnsOnlyAPlainPieceIntoAPowerUp) {
  Play(kRows);
  Give("finger", 1);
  Tap("Finger");
  // The S in the middle row. It is refused and costs nothing, and the finger stays raised for the
  // next pick.
  Do("pick 1 1");
  Wait(3);
  EXPECT_EQ(Held("finger"), 1);

  Do("pick 2 0");
  WaitForPage("Field");
  // The p at x 2 in the bottom row has changed. The test does not fix which power-up comes, so
  // four drawings are accepted.
  EXPECT_THAT(Rows().back(), AnyOf("r r p! r", "r r p+ r", "r r p% r", "r r @ r"));
  EXPECT_EQ(Held("finger"), 0);
}

TEST_F(Boosters, TheHandSwapsForFreeAndIgnoresAPairItCannotSwap) {
  Play(kRows);
  Give("hand", 1);
  Tap("Hand");
  Do("swipe 2 1 Right");  // held by a branch
  Do("swipe 3 0 Right");  // off the board
  Wait(2);
  EXPECT_EQ(Page(), "Booster");
  EXPECT_EQ(Held("hand"), 1);

  Do("swipe 1 2 Right");
  // Sent right behind the first swipe, with no wait. It would turn "r r p r" into "r r r p", a
  // match, so the unchanged bottom row shows that it was ignored.
  Do("swipe 3 0 Left");  // would match, and spoil the hand's swap
  WaitForPage("Field");
  EXPECT_EQ(Rows(), (Drawing{"U b g y", "g S y b/", "r r p r"}));
  EXPECT_EQ(Held("hand"), 0);
  EXPECT_EQ(session().movesCount, 30);
  // The hand's swap must not count as one of the player's own, neither here nor in the 30 moves
  // left.
  EXPECT_EQ(session().swapEvent, 0);
}

// Aimed, but cut short while it reaches for the pair: no swap, so no hand spent.
TEST_F(Boosters, AHandWhoseSwapNeverHappensIsNotSpent) {
  struct Case {
    const char* name;
    // Extra members for the level's JSON, handed to Play. An empty text keeps its defaults.
    const char* members;
    std::function<void()> beforeSwipe;
    std::function<void()> afterSwipe;
    const char* page;
  };
  const Case cases[] = {
      {"the time running out", R"("limitation": "Time", "limit": 5)",
       [this] {
         // With one second left and 0.75 s waited, about a quarter of a second remains when the
         // swipe is sent, so the clock runs out during the reach.
         game().WaitUntil("the last second", [] { return session().timeLeft == 1; });
         Wait(0.75);  // the clock strikes 0 while the hand reaches
       },
       [] {}, "NoMoreMoves"},
      {"the focus lost", "", [] {},
       [this] {
         Wait(0.2);
         Do("focus off");
       },
       "Pause"},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    Play(kRows, each.members);
    Give("hand", 1);
    Tap("Hand");
    ASSERT_EQ(Page(), "Booster");
    // Taken with the hand already raised, so that any difference afterwards can only come from the
    // swipe.
    const Drawing before = Rows();
    each.beforeSwipe();
    Do("swipe 1 2 Right");
    each.afterSwipe();
    WaitForPage(each.page);
    Settle();
    EXPECT_EQ(Rows(), before);
    EXPECT_EQ(Held("hand"), 1);
  }
}

TEST_F(Boosters, CancellingCostsNothingAndHandsTheBoardBack) {
  const std::vector<std::pair<std::string, std::string>> boosters{
      {"spoon", "Spoon"}, {"finger", "Finger"}, {"hand", "Hand"}};
  for (const auto& [id, button] : boosters) {
    SCOPED_TRACE(id);
    Play(kRows);
    Give(id, 1);
    // All three ways share the single booster given above. If one of them spent it, the next tap
    // would lead to the market and the page check would stop the test.
    for (const std::string way : {"tap Cancel", "key Escape", "focus off"}) {
      SCOPED_TRACE(way);
      Tap(button);
      ASSERT_EQ(Page(), "Booster");
      Do(way);
      Settle();
      // Losing the focus ends on the pause page rather than on the field, so the game has to be
      // resumed first.
      if (way == "focus off") Tap("Resume");
      ASSERT_EQ(Page(), "Field");
    }
    EXPECT_EQ(Held(id), 1);
    // Makes "r r r p", a match. The count falling from 30 to 29 proves that the board takes
    // ordinary swipes again.
    Do("swipe 3 0 Left");
    Rest();
    EXPECT_EQ(session().movesCount, 29);
  }
}

TEST_F(Boosters, TheShakerShufflesOnceThroughADoubleTapAndATurnOfTheScreen) {
  StartOnPlainBoard();
  OpenLevel(1);
  Tap("Start");
  Give("shaker", 2);
  const Drawing before = Rows();
  Do("tap Shaker");
  // Sent at once, while the first shake is running, and the resize follows 0.3 s in. One of the
  // two shakers must be left, with a single use reported.
  Do("tap Shaker");
  Wait(0.3);
  Do("resize 700x700");
  Settle();
  EXPECT_NE(Rows(), before);
  EXPECT_TRUE(session().CanIWait());
  EXPECT_EQ(Held("shaker"), 1);
  EXPECT_THAT(Reported(), ElementsAre("shaker 1"));
}

TEST_F(Boosters, LadybirdsLeaveAtEachThirdOfTheLimit) {
  StartOnPlainBoard();
  OpenLevel(1);
  Tap("Start");
  Give("ladybird", 1);
  // Looks for the ladybird before settling, because by the time the board is still it has gone.
  const auto oneLeaves = [this] {
    Wait(0.6);
    const bool flying = Pieces("Ladybird") > 0;
    Settle();
    return flying;
  };
  Do("tap Ladybird");
  EXPECT_TRUE(oneLeaves());
  EXPECT_EQ(Held("ladybird"), 0);
  // The thirds of 30 end at 20 and 10 moves left. Nothing leaves at exactly 20 or 10, one does at
  // 19 and at 9, and these cost nothing, as none is held any more.
  for (const auto& [moves, leaves] :
       {std::pair(20, false), {19, true}, {10, false}, {9, true}, {1, false}}) {
    session().movesCount = moves;
    EXPECT_EQ(oneLeaves(), leaves) << moves << " moves left";
  }
}

TEST_F(Boosters, NoneCanBeWastedOnALevelThatIsWon) {
  Play(kRows, R"("firstStarScore": 1, "secondStarScore": 2, "thirdStarScore": 3)");
  Give("ladybird", 1);
  Do("swipe 3 0 Left");
  // The page is "Field" before the banner too, so waiting for the banner first keeps the next wait
  // from ending at once.
  game().WaitUntil("the banner", [this] { return Page() == "TargetIsReached"; });
  game().WaitUntil("the bonus phase", [this] { return Page() == "Field"; });
  Wait(0.3);
  Do("tap Ladybird");
  WaitForPage("YouWin");
  EXPECT_EQ(Held("ladybird"), 1);
}

TEST_F(Boosters, ASpoonRaisedAsTheLimitRunsOutWinsWithoutAnOffer) {
  Play(kRows, R"("target": "Jelly", "firstStarScore": 1, "limitation": "Time", "limit": 9)");
  // The level asks for a score as well as the jelly. With the score met here, the one jelly cell,
  // at x 3 and y 2, is all that is missing.
  session()._currentScore = 1;
  Give("spoon", 1);
  Tap("Spoon");
  game().WaitUntil("the time to run out", [] { return session().timeLeft == 0; });
  Wait(1.6);  // the offer is due after 2 s, before the strike
  Do("pick 3 2");
  WaitForPage("YouWin");
  EXPECT_FALSE(session().insufficientStepsToWinLevel);
}

TEST_F(Boosters, NoneCanBeWastedOnALevelThatIsLost) {
  for (const auto& [id, button] : {std::pair("ladybird", "Ladybird"), {"spoon", "Spoon"}}) {
    Play(kRows, R"("limit": 1)");
    Give(id, 1);
    Do("swipe 3 0 Left");
    WaitForPage("NoMoreMoves");
    Do("tap Decline");
    Wait(0.5);
    // The id is a plain char pointer, so it is wrapped in a string to compare the text and not the
    // address. The spoon is raised before the loss, the ladybird is tapped only after it.
    if (id == std::string("spoon")) Do("tap Spoon");
    game().WaitUntil("the loss", [] { return session().limitationRoutineIsOver; });
    Wait(0.05);
    Do(Page() == "Booster" ? "pick 3 2" : std::string("tap ") + button);
    WaitForPage("YouLose");
    EXPECT_EQ(Held(id), 1) << id;
  }
}

TEST_F(Boosters, ThoseEquippedAreSpentOnceAtTheStartAndStayChosen) {
  StartOnPlainBoard();
  for (const char* id : {"bombs", "ladybird", "squareMatch"}) Give(id, 2);
  Do("give rainbow 1");
  OpenLevel(5);
  // A tap equips and a second tap puts back, so the ladybird ends up not chosen. The rainbow came
  // by a bare "give", so its info opens first and the OK equips it.
  for (const char* button : {"Bombs", "Rainbow", "OK", "Ladybird", "SquareMatch", "Ladybird"}) {
    Tap(button);
  }
  Tap("Close");
  OpenLevel(5);
  Tap("Start");

  EXPECT_THAT(Reported(), ElementsAre("squareMatch 1", "bombs 1", "rainbow 1"));
  for (const char* type : {"SimpleBomb", "CrossBomb", "RainbowHeart"}) {
    EXPECT_GE(Pieces(type), 1) << type;
  }
  EXPECT_TRUE(LevelProfile::main->allowSquareMatchBoosterActivated);
  // From 2, 1, 2 and 2: each one equipped lost one, while the ladybird that was put back lost
  // none.
  EXPECT_THAT((std::vector{Held("bombs"), Held("rainbow"), Held("ladybird"), Held("squareMatch")}),
              ElementsAre(1, 0, 2, 1));

  Restart();
  OpenLevel(5);
  // The rainbow has dropped out because its only one was spent. The other two still have one left
  // and stay chosen through the restart.
  EXPECT_THAT(*SUBoosterButton::bag, ElementsAre("bombs", "squareMatch"));
  Tap("Rainbow");
  EXPECT_EQ(Page(), "ItemMarket");
}

TEST_F(Boosters, TheirInfoOverTheLevelPopupIsTheOnlyPopupWithARibbonAndAClose) {
  StartOnPlainBoard();
  Do("give bombs 1");
  OpenLevel(5);
  // Counts the buttons named Close in the scene. Two would mean that the popup underneath still
  // shows its own.
  const auto closes = [this] {
    return std::ranges::count(game().scene().FindAll<Button>(), "Close",
                              [](const Button* button) { return button->object().name; });
  };
  Tap("Bombs");
  ASSERT_EQ(Page(), "BoostersInfo");
  EXPECT_EQ(closes(), 1);
  EXPECT_FALSE(Shows("Level 5"));

  Tap("Close");
  ASSERT_EQ(Page(), "LevelSelectedPopup");
  EXPECT_EQ(closes(), 1);
  EXPECT_TRUE(Shows("Level 5"));
  EXPECT_TRUE(HasButton("Start"));

  // Closed and opened again, the popup still wears them, and not faded out.
  Tap("Close");
  Settle();
  OpenLevel(5);
  const auto opacity = [](const Object* object) {
    float seen = 1;
    // Opacity multiplies down the tree, so a crown at 1 inside a frame at 0.5 is seen at 0.5. The
    // crown's own value alone would miss a faded parent.
    for (; object != nullptr; object = object->parent()) seen *= object->opacity;
    return seen;
  };
  const Object* crown =
      game().scene().FindObject("LevelSelectedPopup")->Find("Frame/Fitted/Card/Crown");
  ASSERT_NE(crown, nullptr);
  EXPECT_TRUE(crown->activeInScene());
  EXPECT_FLOAT_EQ(opacity(crown), 1);
}

// With none held, the info's OK leads to the market, unless the player has moved on meanwhile.
TEST_F(Boosters, TheInfoOfOneNotHeldLeadsToItsMarketOnlyIfNothingElseIsAsked) {
  StartOnPlainBoard();
  OpenLevel(10);
  Tap("Bombs");
  Do("tap OK");
  Wait(0.3);
  // Opens another info within the wait of the first OK, which must call off the way to the bombs'
  // market.
  Tap("Rainbow");
  ASSERT_EQ(Page(), "BoostersInfo");
  Wait(2);
  Tap("Close");
  Wait(2);
  EXPECT_EQ(Page(), "LevelSelectedPopup");

  Tap("Ladybird");
  Do("tap OK");
  Wait(0.5);
  // Still waiting after 0.5 s, which confirms that the 0.3 s above fell inside the wait.
  EXPECT_EQ(Page(), "LevelSelectedPopup");
  WaitForPage("ItemMarket");
  // The market must open for the ladybird, not for the bombs asked about earlier.
  EXPECT_EQ(*BoosterButton::boosterSelectedId, "ladybird");
}

TEST_F(Boosters, ThosePutBackBeforeTheStartCostNothing) {
  StartOnPlainBoard();
  const std::vector<std::pair<std::string, std::string>> boosters{{"bombs", "Bombs"},
                                                                  {"rainbow", "Rainbow"},
                                                                  {"ladybird", "Ladybird"},
                                                                  {"squareMatch", "SquareMatch"}};
  for (const auto& [id, button] : boosters) Give(id, 1);
  OpenLevel(5);
  for (const auto& [id, button] : boosters) {
    Tap(button);
    Tap(button);
  }
  Tap("Start");
  // Leaves time for anything still equipped to be spent late, such as a ladybird waiting for a
  // still board.
  Wait(2);
  EXPECT_THAT(Reported(), IsEmpty());
  EXPECT_FALSE(LevelProfile::main->allowSquareMatchBoosterActivated);
  for (const auto& [id, button] : boosters) EXPECT_EQ(Held(id), 1) << id;
}

TEST_F(Boosters, ALadybirdEquippedForTheStartFliesAsSoonAsTheBoardIsStill) {
  StartOnPlainBoard();
  Give("ladybird", 1);
  OpenLevel(5);
  Tap("Ladybird");
  // Sent without settling, since the flight could be over by the time the board is still.
  Do("tap Start");
  game().WaitUntil("a ladybird", [] { return Pieces("Ladybird") > 0; });
  Settle();
  EXPECT_THAT(Reported(), ElementsAre("ladybird 1"));
  EXPECT_EQ(Held("ladybird"), 0);
}

TEST_F(Boosters, AnEarlyLevelLocksThemAndUnequipsThem) {
  StartOnPlainBoard();
  Give("bombs", 1);
  OpenLevel(5);
  Tap("Bombs");
  Tap("Close");
  // The same board under a lower number, so only the number can lock the button. The bombs chosen
  // at level 5 must not be spent here.
  OpenLevel(4);
  EXPECT_FALSE(HasButton("Bombs"));
  Tap("Start");
  EXPECT_EQ(Held("bombs"), 1);
  EXPECT_THAT(Reported(), IsEmpty());
}

}  // namespace
}  // namespace lollimar
