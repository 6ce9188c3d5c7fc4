// The ways an attempt at a level goes and ends.
#include <gmock/gmock.h>

#include <algorithm>

#include "board/field/field_assistant.h"
#include "board/field/slot.h"
#include "board/pieces/chip.h"
#include "engine/core/time.h"
#include "engine/services/preferences.h"
#include "events/events_mngr.h"
#include "play/session_assistant.h"
#include "profile/prefs_mngr.h"
#include "profile/profile_assistant.h"
#include "shell/screens/cpanel.h"
#include "standins/analytics.h"
#include "standins/headless.h"
#include "support/level_journey.h"

namespace lollimar {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

// What every report of a level's start, end or quit carries, in this order.
const std::vector<std::string> kLevelContext{
    "Current Level", "Game Level", "levelLimitation", "levelStepsLimits", "PlayedSessionsCount",
    "AppStartCount", "AppVersion", "Platform",        "AppStore"};

// The first list is taken by value and extended, so the shared context list stays as it is. Order
// matters, because the expected keys are compared in sequence.
std::vector<std::string> Concat(std::vector<std::string> first,
                                const std::vector<std::string>& then) {
  first.insert(first.end(), then.begin(), then.end());
  return first;
}

// One match of three scores 9 points, which passes the first two thresholds. The third is set far
// out of reach, so a win earns two stars.
constexpr const char* kEasyJelly =
    R"("target": "Jelly", "firstStarScore": 5, "secondStarScore": 6, "thirdStarScore": 5000)";

// Fixture that follows an attempt from three sides: the end events collected in a list, the
// analytics reports, and the stored profile. Tests compare the whole list of ends, so an attempt
// that ended twice fails as surely as one that never ended.
class Attempt : public LevelJourney {
 protected:
  // Starts listening for the ends of attempts: true for a finished one, false for one left.
  void WatchEnds() {
    // The list is emptied first, so that only ends from here on count.
    ends.clear();
    EventsMngr::OnEndPlayingLevel.Subscribe(
        &listener_, [this](int, int, bool finished) { ends.push_back(finished); });
  }
  static auto Reports(const std::string& name) { return Use<LoggedAnalytics>().Named(name); }
  // The keys of the one report of that name, in the order in which they were handed over.
  static std::vector<std::string> KeysOf(const std::string& name) {
    // An ASSERT cannot be used in a function that returns a value. The count is therefore only
    // expected, and an empty list stands in when there is no report to read.
    const auto reports = Reports(name);
    EXPECT_EQ(reports.size(), 1U) << name;
    return reports.empty() ? std::vector<std::string>() : reports.front().Keys();
  }
  static int Lives() { return profile().Item("live"); }
  // Play is not used here, because the listener has to be in place between the start and the
  // entry: a board without moves may end the level before a later subscription would hear of it.
  void EnterDeadBoard(const Rows& rows, const std::string& members = {}) {
    Design(rows, members);
    Start();
    WatchEnds();
    Enter();
  }

  std::vector<bool> ends;

 private:
  Tracked listener_;
};

TEST_F(Attempt, AWinOpensTheNextLevelAndIsKept) {
  Play({"rj r g r"}, kEasyJelly);
  WatchEnds();
  // Entering took one of the five lives. The win gives it back, which the last line of the test
  // confirms.
  EXPECT_EQ(Lives(), 4);
  Do("swipe 3 0 Left");
  WaitForPage("YouWin");

  const int score = session()._currentScore;
  EXPECT_EQ(session().movesCount, 0);  // burnt in the bonus phase
  EXPECT_FALSE(Slot::folder);
  ASSERT_EQ(Reports("Level Win").size(), 1);
  const auto report = Reports("Level Win").front();
  // The report counts the player's single swipe and the 9 points it made. The nine moves burnt
  // afterwards and their points are left out of both.
  EXPECT_EQ(report["userStepsToClearLevel"], "1");
  EXPECT_EQ(report["scoreReachedBeforeAutoDestruction"], "9");
  EXPECT_EQ(report["numberOfStars"], "2");
  // The level was won as level 1, but the profile has already moved on when the report is written.
  EXPECT_EQ(report["Current Level"], "2");
  EXPECT_EQ(report["levelLimitation"], "m");
  EXPECT_THAT(KeysOf("Level Started"), ElementsAreArray(kLevelContext));
  EXPECT_THAT(KeysOf("Level Win"),
              ElementsAreArray(Concat(kLevelContext,
                                      {"userStepsToClearLevel", "scoreReachedBeforeAutoDestruction",
                                       "score", "numberOfStars"})));

  Tap("Next");
  WaitForPage("LevelSelectedPopup");
  EXPECT_EQ(LevelProfile::main->level, 2);
  EXPECT_THAT(ends, ElementsAre(true));

  // Nothing gets a chance to save on the way out, so progress, score, stars and life must have
  // been stored by the time of the win.
  Start();  // killed, not closed
  EXPECT_EQ(profile().current_level, 2);
  EXPECT_EQ(profile().GetLevelScore(1), score);
  EXPECT_EQ(profile().GetLevelStars(1), 2);
  EXPECT_EQ(Lives(), 5);
}

TEST_F(Attempt, OnlyTheNewestLevelAdvancesAndOnlyAnEasyWinIsAGoodExperience) {
  struct Case {
    const char* what;
    std::string before;
    int currentLevel;
    bool newest;
    bool good;
  };
  // The preparation is run after the level has been entered. With level 3 unlocked, a win in level
  // 1 moves nothing on. With the lives set to zero, the attempt was played on the last one, and
  // its win is not noted as a good experience.
  for (const Case& each : {Case{"the newest level", "unlock 1", 2, true, true},
                           Case{"an older level", "unlock 3", 3, false, true},
                           Case{"the last life", "give live 0", 2, true, false}}) {
    SCOPED_TRACE(each.what);
    // Without fresh storage the count of played levels would grow from case to case instead of
    // being one.
    setup.storage = Storage::InMemory();
    Play({"rj r g r"}, kEasyJelly);
    Do(each.before);
    Do("swipe 3 0 Left");
    WaitForPage("YouWin");
    EXPECT_EQ(profile().current_level, each.currentLevel);
    EXPECT_EQ(SessionAssistant::LastLevelPlayed(), each.newest);
    EXPECT_EQ(Prefs().GetBool(PrefsMngr::Pref("GoodLevelExprience")), each.good);
    EXPECT_EQ(Prefs().GetInt("PlayedCount"), 1);
  }
}

TEST_F(Attempt, TheLastMoveDecidesByTargetAndScore) {
  struct Case {
    const char* what;
    std::string row;
    std::string members;
    std::string page;
  };
  // The text ends in a comma because each case completes it with its own members. The higher stars
  // are out of reach, so only the first one can decide.
  const std::string stars = R"("secondStarScore": 500, "thirdStarScore": 600, "limit": 1, )";
  // A match scores 9, so a threshold of 9 wins and one of 10 misses by a point: reaching the score
  // exactly is enough. Meeting the target does not make up for the missing star, nor the star for
  // an unmet target.
  const std::vector<Case> cases{
      {"the first star", "r r g r", R"("firstStarScore": 9)", "YouWin"},
      {"a point short", "r r g r", R"("firstStarScore": 10)", "NoMoreMoves"},
      {"jelly cleared", "rj r g r", R"("firstStarScore": 9, "target": "Jelly")", "YouWin"},
      {"without the star", "rj r g r", R"("firstStarScore": 10, "target": "Jelly")", "NoMoreMoves"},
      {"jelly left", "r r g r . rj", R"("firstStarScore": 9, "target": "Jelly")", "NoMoreMoves"},
      {"block broken", "# r r g r", R"("firstStarScore": 9, "target": "Block")", "YouWin"},
      {"colour collected", "r r g r",
       R"("firstStarScore": 9, "target": "Color", "countOfEachTargetCount": [3])", "YouWin"},
      {"another colour wanted", "r r g r",
       R"("firstStarScore": 9, "target": "Color", "countOfEachTargetCount": [3, 1])",
       "NoMoreMoves"},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    Play({each.row}, stars + each.members);
    const std::vector<std::string> cells = DrawnCells(each.row);
    // The column of the green chip is looked up, because it differs between the rows: 2 in most of
    // them, but 3 behind the block. Swapping it with the red chip on its right completes the three
    // reds.
    Do("swipe " + std::to_string(std::ranges::find(cells, "g") - cells.begin()) + " 0 Right");
    Do("autoplay");
    EXPECT_EQ(Page(), each.page);
  }
}

TEST_F(Attempt, ABonusPhaseThatFeedsItselfStillEnds) {
  Play({"rj r g r"}, kEasyJelly);
  Do("swipe 3 0 Left");
  // Input is switched off once the target is reached, which marks the beginning of the ending.
  game().WaitUntil("the target", [] { return !session().iteraction; });
  // New bombs each second keep the phase supplied, so it cannot run dry by itself. The board's
  // disappearance ends the loop; the 120 rounds are there to keep a phase without end from hanging
  // the test.
  for (int second = 0; second < 120 && Slot::folder; ++second) {
    // A bomb is added only where the cell is empty, so no chip is replaced.
    if (ChipAt(0, 0) == nullptr) FieldAssistant::main->AddPowerup({0, 0}, "SimpleBomb");
    if (ChipAt(3, 2) == nullptr) FieldAssistant::main->AddPowerup({3, 2}, "SimpleBomb");
    Wait(1);
  }
  EXPECT_FALSE(Slot::folder);
  // This shows that the phase was cut off by its time limit and did not simply run out of things
  // to destroy.
  EXPECT_GE(session().autoDestructionTime, 90);
  WaitForPage("YouWin");
}

TEST_F(Attempt, ALossCostsTheLifeAndNothingElse) {
  Play({"r r g r"}, R"("limit": 1)");
  WatchEnds();
  Do("swipe 3 0 Left");
  WaitForPage("NoMoreMoves");
  Tap("Decline");
  WaitForPage("YouLose");

  EXPECT_FALSE(Slot::folder);
  EXPECT_EQ(Lives(), 4);
  EXPECT_EQ(profile().current_level, 1);
  EXPECT_EQ(profile().GetLevelScore(1), 0);
  ASSERT_EQ(ProfileAssistant::main->UserPlayedLevels().size(), 1);
  // A loss is recorded as a played level, although neither the newest level nor the score changes.
  EXPECT_FALSE(ProfileAssistant::main->UserPlayedLevels().front().Won);
  EXPECT_THAT(
      KeysOf("Level Lose"),
      ElementsAreArray(Concat(
          kLevelContext, {"userStepsToClearLevel", "scoreReachedBeforeAutoDestruction", "score"})));

  Tap("Home");
  WaitForPage("LevelList");
  // Losing counts as finishing; only leaving the level reports false.
  EXPECT_THAT(ends, ElementsAre(true));
}

TEST_F(Attempt, AQuitInMidSwapLeavesNothingBehind) {
  Play({"rj r g r"}, kEasyJelly);
  WatchEnds();
  Do("swipe 3 0 Left");
  // The pause comes while the swap is still under way. The long wait after leaving gives anything
  // still running time to open a page or report an end on the wrong screen.
  Tap("Pause");
  Tap("Home");
  WaitForPage("LevelList");
  Wait(10);

  EXPECT_EQ(Page(), "LevelList");
  EXPECT_THAT(ends, ElementsAre(false));
  EXPECT_EQ(Lives(), 4);
  EXPECT_THAT(ProfileAssistant::main->UserPlayedLevels(), IsEmpty());
  ASSERT_EQ(Reports("Quit Level").size(), 1);
  // All ten moves are reported, as the interrupted swap had not yet been charged. The time is not
  // applicable in a level limited by moves.
  EXPECT_EQ(Reports("Quit Level").front()["MovesLeft"], "10");
  EXPECT_EQ(Reports("Quit Level").front()["TimeLeft"], "N/A");
  EXPECT_THAT(KeysOf("Quit Level"), ElementsAreArray(Concat(Concat({"OriginOfCall"}, kLevelContext),
                                                            {"TimeLeft", "MovesLeft"})));

  // A complete win in the same level shows that the abandoned swap left no state that blocks the
  // next attempt.
  Enter();
  Do("swipe 3 0 Left");
  WaitForPage("YouWin");
}

TEST_F(Attempt, LeavingAgainWhileTheBoardSlidesAwayLeavesOnce) {
  Play({"r r g r"});
  WatchEnds();
  Tap("Pause");
  Do("tap Restart");
  // The waits are tuned to the slide: the pause is opened 0.3 seconds after Restart was tapped,
  // and Home follows 0.35 seconds later. Both taps ask to leave the same attempt, yet one end may
  // be reported.
  Wait(0.3);
  Do("tap Pause");
  Wait(0.35);
  Tap("Home");
  EXPECT_EQ(Page(), "LevelList");
  EXPECT_THAT(ends, ElementsAre(false));
}

TEST_F(Attempt, ARestartDuringTheWinSequenceBeginsAfresh) {
  Play({"rj r g r"}, kEasyJelly);
  WatchEnds();
  Do("swipe 3 0 Left");
  game().WaitUntil("the target", [] { return !session().iteraction; });
  Tap("Pause");
  Tap("Restart");
  WaitForPage("LevelSelectedPopup");
  Tap("Start");
  Wait(10);

  EXPECT_EQ(Page(), "Field");
  EXPECT_EQ(session().movesCount, 10);
  EXPECT_EQ(session()._currentScore, 0);
  EXPECT_EQ(session().JellyChipsInField, 1);
  // Two entries cost two of the five lives. Although the target had been reached, the abandoned
  // win returns none, and its end counts as left.
  EXPECT_EQ(Lives(), 3);
  EXPECT_THAT(ends, ElementsAre(false));
}

TEST_F(Attempt, TheClockStandsStillDuringAPause) {
  Play({"r r g r"}, R"("limitation": "Time", "limit": 20)");
  // Losing the focus opens the pause by itself.
  Do("focus off");
  Settle();
  ASSERT_EQ(Page(), "Pause");
  const float left = session().timeLeft;
  // The wait is three times the level's whole limit, so a clock that still ran would be used up.
  // The comparison is exact on purpose.
  Wait(60);
  Do("focus on");
  EXPECT_EQ(session().timeLeft, left);

  Do("tap Resume");
  Wait(5.5);
  EXPECT_NEAR(session().timeLeft, left - 5.5, 0.5);
  WaitForPage("NoMoreMoves");
  // When the time is up the chips are still on the board, but they must no longer be swappable.
  EXPECT_FALSE(session().CanSwap(ChipAt(2, 0), ChipAt(3, 0)));
}

TEST_F(Attempt, APausedClockThatIsRunningOutKeepsWarning) {
  Play({"r r g r"}, R"("limitation": "Time", "limit": 20)");
  // Steps of a second bring the clock to 4 or just below, inside the warning period. The cap ends
  // the loop if the clock should not move.
  for (int second = 0; second < 30 && session().timeLeft > 4; ++second) Wait(1);
  Do("focus off");
  Settle();
  ASSERT_EQ(Page(), "Pause");
  const float left = session().timeLeft;
  ASSERT_GT(left, 0);

  auto& shots = Use<SilentAudio>().shots;
  shots.clear();
  // Three and a half seconds hold three warnings, one for each second, while the time left stays
  // the same.
  Wait(3.5);
  EXPECT_EQ(session().timeLeft, left);
  EXPECT_EQ(std::ranges::count(shots, "sounds/time_warning", &SilentAudio::Shot::clip), 3);
}

TEST_F(Attempt, ADeadBoardIsShuffledForFree) {
  // The seed in the setup is itself the loop variable, so each start shuffles differently.
  for (setup.seed = 1; setup.seed <= 5; ++setup.seed) {
    EnterDeadBoard({"r g b y", "b y r g", "r g b y", "b y r g"});
    Settle();
    EXPECT_TRUE(session().isPlaying);
    EXPECT_FALSE(session().FindMoves().empty());
    EXPECT_EQ(session()._currentScore, 0);
    EXPECT_EQ(session().movesCount, 10);
    // Full scale and centred chips show that the shuffle's animation has finished and left nothing
    // displaced. Score and moves show that it was free.
    EXPECT_EQ(Slot::folder->localScale, Vec3(1));
    for (const Slot* slot : *Slot::all) EXPECT_TRUE(slot->chip()->AtCellCenter());
  }
}

TEST_F(Attempt, AHopelessBoardIsLostAndDoesNotSpoilTheNextAttempt) {
  // The first board has six chips of six colours, so no arrangement can bring three together. Each
  // board holds exactly one target piece, a jelly or a block.
  for (const Rows& rows : {Rows{"rj g b", "y p o"}, Rows{"r/ r/ r/", "S # S"}}) {
    EnterDeadBoard(rows, kEasyJelly);
    WaitForPage("YouLose");
    EXPECT_THAT(ends, ElementsAre(true));
    EXPECT_FALSE(Slot::folder);
    // The counts must return to zero with the board. A leftover would be added to the next
    // attempt, which would then start with two targets instead of one.
    EXPECT_EQ(session().JellyChipsInField + session().BlockChipsInField, 0);

    Tap("Retry");
    WaitForPage("LevelSelectedPopup");
    Do("tap Start");
    game().WaitUntil("the level", [] { return session().isPlaying; });
    EXPECT_EQ(session().JellyChipsInField + session().BlockChipsInField, 1);
  }
}

TEST_F(Attempt, EveryPageThatEndsALevelWaitsOutAPanelAnimation) {
  // A panel is kept moving from before the page is due until well after.
  const auto expectAfterAnimation = [this](const std::string& page) {
    // Raising the shared counter by hand imitates a panel in motion. It has to be lowered again by
    // the same amount, or the pages that wait for it would stay away. After that the page has one
    // second to appear.
    ++*CPanel::uiAnimation;
    Wait(15);
    EXPECT_NE(Page(), page);
    --*CPanel::uiAnimation;
    game().WaitUntil(
        page, [&] { return Page() == page; }, 1);
  };

  Play({"rj r g r"}, kEasyJelly);
  Do("swipe 3 0 Left");
  expectAfterAnimation("TargetIsReached");
  // The notice of the reached target gives way to the field for the bonus phase. Holding the
  // animation before that would delay the wrong page.
  game().WaitUntil("the bonus phase", [this] { return Page() == "Field"; });
  expectAfterAnimation("YouWin");

  Play({"r r g r"}, R"("limit": 1)");
  Do("swipe 3 0 Left");
  expectAfterAnimation("NoMoreMoves");
  Settle();
  Do("tap Decline");
  // Once input is off the loss is under way but its page is still to come, which is the moment to
  // hold the animation.
  game().WaitUntil("the loss", [] { return !session().iteraction; });
  expectAfterAnimation("YouLose");
}

TEST_F(Attempt, APauseAtAnyMomentOfTheEndingStillEndsItOnce) {
  for (const bool win : {true, false}) {
    // The pause is tried every 0.45 seconds, up to nine seconds after a winning swipe and six
    // after a losing one, so that it falls into each stage of the ending.
    for (double moment = 0; moment < (win ? 9 : 6); moment += 0.45) {
      SCOPED_TRACE(moment);
      Play({"rj r g r"}, win ? kEasyJelly : R"("limit": 1)");
      WatchEnds();
      Do("swipe 3 0 Left");
      const double pauseAt = Time::Unscaled() + moment;
      bool paused = false;
      // The loop gives up after 400 turns of 0.15 seconds, which is a minute.
      for (int turn = 0; turn < 400 && Page() != (win ? "YouWin" : "YouLose"); ++turn) {
        // The exchange is evaluated only when the moment has come. It returns the old value and
        // sets the flag, so the focus is lost a single time.
        if (Time::Unscaled() >= pauseAt && !std::exchange(paused, true)) Do("focus off");
        // Resume closes the pause and Decline refuses the offer on the losing path. Either may
        // come up at any turn, so both are looked for each time.
        for (const std::string button : {"Resume", "Decline"}) {
          if (HasButton(button)) Do("tap " + button);
        }
        Wait(0.15);
      }
      // A second ending that was still pending would arrive in these seconds and add another entry
      // to the list.
      Wait(3);
      EXPECT_EQ(Page(), win ? "YouWin" : "YouLose");
      EXPECT_THAT(ends, ElementsAre(true));
    }
  }
}

}  // namespace
}  // namespace lollimar
