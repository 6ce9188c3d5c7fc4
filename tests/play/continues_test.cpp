// The session's side of the offer. Videos are answered through the bus.
#include "engine/services/preferences.h"
#include "events/events_mngr.h"
#include "play/session_assistant.h"
#include "profile/prefs_mngr.h"
#include "profile/user_level.h"
#include "support/level_journey.h"

namespace lollimar {
namespace {

class FreeContinue : public LevelJourney {
 protected:
  // Brings the session to its offer with one move or one second. The video has to be announced
  // before the limit runs out, or the offer would not be a free one. A failed assertion here ends
  // only this helper, not the test that called it.
  void AskForVideo(const std::string& limitation = "Moves") {
    Play({"r r g r"}, R"("limit": 1, "limitation": ")" + limitation + '"');
    EventsMngr::SendInterstitialVideoAdReady(true);
    // The swipe lines up three r chips and spends the only move. With a time limit the second runs
    // out by itself.
    if (limitation == "Moves") Do("swipe 3 0 Left");
    WaitForPage("NoMoreMoves");
    ASSERT_EQ(session().continueClicked, SessionAssistant::kFreeContinue);
    Do("tap Continue");
  }
  static void EndVideo(bool completed, bool clicked) {
    EventsMngr::SendInterstitialVideoAdCompleted("Test", completed, clicked, -1, "n/a", "n/a");
  }
};

TEST_F(FreeContinue, AWatchedVideoExtendsTheLimitAndAClickedOneMore) {
  for (const auto& [limitation, clicked, extra] :
       {std::tuple("Moves", false, 3), std::tuple("Moves", true, 4), std::tuple("Time", false, 21),
        std::tuple("Time", true, 26)}) {
    AskForVideo(limitation);
    EventsMngr::SendOnShowingVideoAd();
    // Once a video is showing, the offer must not return however long it lasts, unlike when no
    // video starts.
    Wait(30);
    EXPECT_EQ(Page(), "Field");
    EndVideo(true, clicked);
    // Only one of the two is raised in a round, so the sum works for both limits.
    EXPECT_EQ(session().addedExtraMoves + static_cast<int>(session().addedExtraTime), extra);
    EXPECT_EQ(session().usedBoosters.size(), 1);

    EventsMngr::SendInterstitialVideoAdReady(true);  // there is one video to an attempt
    EXPECT_EQ(session().continueClicked, 0);
    Wait(3);
    EXPECT_EQ(Page(), "Field");
    EXPECT_TRUE(session().CanSwap(ChipAt(0, 2), ChipAt(1, 2)));
  }
}

TEST_F(FreeContinue, ASkippedVideoIsExplainedAndThenCoinsAreAsked) {
  AskForVideo();
  EndVideo(false, false);
  WaitForPage("InterstitialVideoAdsInfo");
  Tap("OK");
  WaitForPage("NoMoreMoves");
  // The free offer is spent although nothing was earned.
  EXPECT_EQ(session().continueClicked, 0);
  Tap("Decline");
  WaitForPage("YouLose");
}

TEST_F(FreeContinue, WithoutAVideoTheOfferReturnsAtItsPriceAndALateOneStillCounts) {
  AskForVideo();
  // No video has started, so the short wait is enough to bring the offer back.
  Wait(0.5);
  WaitForPage("NoMoreMoves");
  EXPECT_EQ(session().continueClicked, 0);

  // The late answer closes the open offer and grants its 3 moves without a charge.
  EndVideo(true, false);
  WaitForPage("Field");
  EXPECT_EQ(session().movesCount, 3);
  EXPECT_EQ(session().continueClicked, 0);
}

TEST_F(FreeContinue, NoBoosterStartsWhileTheVideoIsAwaited) {
  AskForVideo();
  Prefs().SetInt(PrefsMngr::Pref("spoonInfo"), 1);
  Do("give spoon 1");
  Wait(0.5);
  Do("tap Spoon");
  EXPECT_EQ(Page(), "Field");
}

TEST_F(FreeContinue, AVideoTooSoonAfterTheLastRewardLeavesTheOfferInReach) {
  AskForVideo();
  EndVideo(true, false);
  WaitForPage("Field");
  // As on a retry straight after: a free continue is on offer again.
  session().continueClicked = SessionAssistant::kFreeContinue;
  // Running out of moves is what reopens the page.
  session().movesCount = 0;
  WaitForPage("NoMoreMoves");
  Do("tap Continue");
  EndVideo(true, false);
  // The second video comes too soon and grants nothing, but the player must get the offer back and
  // not be stuck without moves.
  EXPECT_EQ(session().movesCount, 0);
  WaitForPage("NoMoreMoves");
  Tap("Decline");
  WaitForPage("YouLose");
}

TEST_F(FreeContinue, AnAnswerThatComesTwiceIsRewardedOnce) {
  AskForVideo();
  EndVideo(true, false);
  EndVideo(true, false);
  // A second reward would make it 6.
  EXPECT_EQ(session().movesCount, 3);
}

}  // namespace
}  // namespace lollimar
