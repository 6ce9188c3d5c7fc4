/*
 * Checks the rules of a swap on drawn boards: what it scores, when it is refused or played back,
 * and what happens to the pieces afterwards. A test plays a layout, swipes, and then compares
 * score, moves and pieces with the state before. Swipes come to rest before the checks, while the
 * tests that step in halfway start the swap themselves and settle later.
 */
#include <gmock/gmock.h>

#include "board/blockers/blockers.h"
#include "board/field/field_assistant.h"
#include "board/field/slot.h"
#include "board/pieces/chip.h"
#include "play/session_assistant.h"
#include "support/level_journey.h"

namespace lollimar {
namespace {

using testing::ElementsAre;

class Matching : public LevelJourney {
 protected:
  static std::vector<Chip*> Pieces() {
    std::vector<Chip*> pieces;
    // An empty slot adds a null entry, so two lists can be compared cell by cell.
    for (const Slot* slot : *Slot::all) pieces.push_back(slot->chip());
    return pieces;
  }
  static int CountFlashing() {
    return static_cast<int>(std::ranges::count_if(
        Pieces(), [](const Chip* chip) { return chip != nullptr && chip->IsPlaying("Flashing"); }));
  }
};

TEST_F(Matching, ASwapThatMatchesScoresByItsShapeAndSpendsAMove) {
  struct Case {
    const char* what;
    Rows rows;
    std::string swipe;
    int score;
    std::string members;
  };
  // A run of three pays 3 a piece, four pay 5 each and five pay 8 each. Crossing runs are added up
  // first, so five reds make 40, but separate runs pay 9 + 9 = 18. The stone adds 10 to the 9 of
  // its match.
  const std::vector<Case> cases{
      {"three in a row", {"r r g r"}, "3 0 Left", 9},
      {"made by the other piece", {"r r g r"}, "2 0 Right", 9},
      {"three in a column", {"r", "g", "r", "r"}, "0 3 Bottom", 9},
      {"four", {". . r .", "r r g r"}, "2 1 Bottom", 20},
      {"five", {". . r . .", "r r g r r"}, "2 1 Bottom", 40},
      {"two runs that cross count as one", {". . r .", ". . r .", "r r g r"}, "3 0 Left", 40},
      {"two runs that share nothing", {"g g r", "r r g"}, "2 1 Bottom", 18},
      {"across a wall", {"r r g r"}, "3 0 Left", 9, R"("wall_vertical": [[1, 0]])"},
      {"a square", {"r r .", "r g r"}, "2 0 Left", 20, R"("allowSquareMatch": true)"},
      {"a stone beside it goes too", {"S r r g r"}, "4 0 Left", 19},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    Play(each.rows, each.members);
    Swipe(each.swipe);
    EXPECT_EQ(session()._currentScore, each.score);
    EXPECT_EQ(session().movesCount, 9);
  }
}

TEST_F(Matching, AnyOtherSwapCostsNothingAndChangesNothing) {
  struct Case {
    const char* what;
    Rows rows;
    std::string swipe;
    int events;  // a swap that is played back counts one, a refused one none
    std::string members;
  };
  // A wall given at 3 stands between cells 2 and 3 and blocks the swipe, whereas the one at 1 in
  // the scoring cases merely lies inside the run. The WithoutSquare lock overrules
  // allowSquareMatch.
  const std::vector<Case> cases{
      {"no match", {"r g b r"}, "3 0 Left", 1},
      {"a square where none is allowed", {"r r .", "r g r"}, "2 0 Left", 1},
      {"a square that is locked out",
       {"r r .", "r g r"},
       "2 0 Left",
       1,
       R"("allowSquareMatch": true, "chipLock": "Ladybird, WithoutSquare")"},
      {"off the board", {"r r g r"}, "3 0 Right", 0},
      {"through a wall", {"r r g r"}, "3 0 Left", 0, R"("wall_vertical": [[3, 0]])"},
      {"out of a branch", {"r r g r/"}, "3 0 Left", 0},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    Play(each.rows, each.members);
    const std::vector<Chip*> before = Pieces();
    const int events = session().eventCount;
    Swipe(each.swipe);
    EXPECT_EQ(Pieces(), before);
    EXPECT_TRUE(std::ranges::all_of(before, &Chip::AtCellCenter));
    EXPECT_EQ(session().eventCount - events, each.events);
    EXPECT_EQ(session().movesCount, 10);
  }
}

TEST_F(Matching, FallingPiecesMatchAgainForFree) {
  // The first match empties cells 0 to 2. The two greens fall beside the green that was swapped to
  // cell 3, which makes a second run for 9 more points.
  Play({". g g .", "r r g r"});
  Swipe("3 0 Left");
  EXPECT_EQ(session().TotalLevelMatchesCount, 2);
  EXPECT_EQ(session()._currentScore, 18);
  EXPECT_EQ(session().movesCount, 9);
}

TEST_F(Matching, AForcedSwapStandsWithoutAMatch) {
  Play({"r g b r"});
  Chip* moved = ChipAt(0, 0);
  session().SwapByPlayer(moved, ChipAt(1, 0), true);
  session().SwapByPlayer(ChipAt(2, 0), ChipAt(3, 0), true);  // refused: one swap at a time
  Settle();
  EXPECT_EQ(ChipAt(1, 0), moved);
  EXPECT_EQ(session().movesCount, 9);
}

TEST_F(Matching, APieceThatVanishesInMidSwapFreesTheBoard) {
  Play({"r r g r"});
  Do("swipe 3 0 Left");
  ChipAt(2, 0)->HideChip();
  Settle();
  EXPECT_FALSE(session().swaping);
  EXPECT_TRUE(ChipAt(3, 0)->AtCellCenter());
  EXPECT_EQ(session().movesCount, 10);
}

TEST_F(Matching, AWildcardTakesTheColourOfItsBetterMatch) {
  // Read as red, the wildcard joins a run of four. On the next board red and green both make
  // three, and the run that holds the bomb wins.
  Play({"r r @ r! g g"});
  EXPECT_EQ(session().MatchAnaliz(*Slot::GetSlot(2, 0))->count, 4);
  Play({"r r @ g! g"});
  EXPECT_EQ(session().MatchAnaliz(*Slot::GetSlot(2, 0))->id, ChipAt(4, 0)->id);
  EXPECT_TRUE(ChipAt(2, 0)->IsUniversalColor());
}

TEST_F(Matching, TheSearchListsMatchesAndCombinationsAndLeavesTheBoardAlone) {
  Play({"r r g r . r! g! . r r g r/"});
  const std::vector<Chip*> before = Pieces();
  const std::vector<Move> moves = session().FindMoves();
  EXPECT_EQ(Pieces(), before);

  std::vector<std::tuple<int2, int, bool>> found;
  for (const Move& move : moves) {
    if (move.from.y == 0) found.emplace_back(move.from, move.potencial, move.solution.has_value());
  }
  // The swap of cells 2 and 3 is listed once, from its left cell. Two bombs side by side are a
  // combination and carry no solution, and the last group gives nothing because its red is held by
  // a branch.
  EXPECT_THAT(found,
              ElementsAre(std::tuple(int2{2, 0}, 6, true), std::tuple(int2{5, 0}, 100, false)));
}

TEST_F(Matching, AnIdlePlayerIsShownAMoveUntilTheyAct) {
  Play({"r g b r"});
  EXPECT_EQ(CountFlashing(), 0);
  Wait(5);
  EXPECT_EQ(CountFlashing(), 3);
  Swipe("0 0 Right");
  Wait(1);
  EXPECT_EQ(CountFlashing(), 0);
}

TEST_F(Matching, AWeedGrowsAfterEachSwapThatCrushedNone) {
  Play({"W b y b . W r r g r .", ". . . . . . . . . . .", "r r g r . . . . . . ."});
  // This match lies beside the weed at column 5 and crushes it, so the other one may not grow. The
  // next match touches no weed, and one grows back.
  Swipe("9 2 Left");
  EXPECT_EQ(Weed::all->size(), 1);
  Swipe("3 0 Left");
  EXPECT_EQ(Weed::all->size(), 2);
}

TEST_F(Matching, TheWatchdogClearsAHangButSparesASlowEffect) {
  Play({"r g b r"});
  const Handle<Chip> stuck = ChipAt(0, 0);
  stuck->SetBusy(true);
  // Five seconds of reported progress keep the busy piece alive. Once the reports stop, 2.5 s are
  // enough for the watchdog to remove it, and the handle turns false.
  for (int second = 0; second < 5; ++second) {
    session().ReportProgress();
    Wait(1);
  }
  ASSERT_TRUE(stuck);
  Wait(2.5);
  EXPECT_FALSE(stuck);
  EXPECT_TRUE(session().CanIWait());
  EXPECT_EQ(session().watchdogFirings, 1);
}

}  // namespace
}  // namespace lollimar
