/*
 * Hits blocks, weeds, branches, jelly, jam and sugar exits and compares the drawn board, the score
 * and the session's counters. Much depends on the event count: a block takes one unforced hit per
 * event, and EventCounter opens the next. Board drawings give a cell's layers by repeating its
 * mark.
 */
#include "board/blockers/blockers.h"
#include "board/blockers/coatings.h"
#include "board/field/field_assistant.h"
#include "support/board_fixture.h"

namespace lollimar {
namespace {

TEST_F(Board, ABlockTakesOneHitInAFieldEventUnlessItIsForced) {
  // One cell with three layers. The first hit takes one, the second is ignored, and the forced one
  // gets through.
  Play({"###"});
  FieldAssistant& field = *FieldAssistant::main;
  field.BlockCrush({0, 0}, false);
  field.BlockCrush({0, 0}, false);
  EXPECT_EQ(Rows(), Drawing{"##"});
  field.BlockCrush({0, 0}, false, true);
  EXPECT_EQ(Rows(), Drawing{"#"});
  // Layers earn nothing. The 10 points come when the last one goes.
  EXPECT_EQ(Score(), 0);

  session().EventCounter(false);
  field.BlockCrush({0, 0}, false);
  Rest();
  EXPECT_EQ(Rows(), Drawing{"_"});
  EXPECT_EQ(Score(), 10);
  EXPECT_EQ(session().BlockChipsInField, 0);
}

// clang-format off
TEST_F(Board, AHitReachesBlocksWeedsAndStonesBesideItButNotBranches) {
  Play({". W . ",
        "S _ g/",
        ". # . "});
  // The middle cell is empty, and the flag carries the hit to its four neighbours. Weed, stone and
  // block bring 30 points together, while the branch keeps its place.
  FieldAssistant::main->BlockCrush({1, 1}, true);
  Rest();
  EXPECT_EQ(Rows(), (Drawing{". _ .",
                             "_ _ g/",
                             ". _ ."}));
  EXPECT_EQ(Score(), 30);
  EXPECT_TRUE(Weed::all->empty());
}

TEST_F(Board, ABranchTakesTheHitForItsPieceAndLetsItFall) {
  Play({"r/", "_"});
  Crush({0, 1});
  EXPECT_EQ(Rows(), (Drawing{"_", "r"}));
}

TEST_F(Board, WeedsGrowOverSweetsButNotOverSugarOrEmptyCells) {
  Play({". _ .",
        "U W r",
        ". g ."});
  // Four cells border the weed. The sugar and the empty one are passed over, the two sweets are
  // overgrown, and the seed falls by one for each: 5 to 3.
  Weed::seed = 5;
  Weed::Grow();
  EXPECT_EQ(Rows(), (Drawing{". _ .",
                             "U W W",
                             ". W ."}));
  EXPECT_EQ(*Weed::seed, 3);
}
// clang-format on

TEST_F(Board, JellyLosesALayerToEveryHitAndIsCountedOffOnce) {
  Play({"_jjj _jj _j"}, R"("target": "Jelly")");
  // Two hits in one event both count here, unlike on blocks. Three layers become one, two become
  // none, and the second hit on the single layer must not lower the counter again.
  for (int x = 0; x < 3; ++x) {
    FieldAssistant::main->JellyCrush({x, 0});
    FieldAssistant::main->JellyCrush({x, 0});
  }
  Rest();
  EXPECT_EQ(Rows(), Drawing{"_j _ _"});
  EXPECT_EQ(session().JellyChipsInField, 1);
}

TEST_F(Board, ACrushedPieceLeavesItsJamOrKeepsTheCells) {
  Play({"r gB bB y"}, R"("target": "Jam")");
  // Jam A from a piece covers a bare cell and replaces B. The third piece has none of its own, so
  // its cell keeps B, and the last stays bare.
  Piece(0, 0).jamType = Piece(1, 0).jamType = Jam::kTypeA;
  for (int x = 0; x < 4; ++x) Piece(x, 0).DestroyChip();
  Rest();
  EXPECT_EQ(Rows(), Drawing{"_A _A _B _"});
}

TEST_F(Board, SugarAndJamLevelsAreWonWithTheLastLumpOrCell) {
  const struct {
    Drawing board;
    const char* members;
    const char* page;
  } cases[] = {
      {{"U . . .", "rx r g r"}, R"("target": "SugarDrop", "targetSugarDropsCount": 1)", "YouWin"},
      {{"U . . .", "rx r g r"},
       R"("target": "SugarDrop", "targetSugarDropsCount": 2)",
       "NoMoreMoves"},
      {{"rA r g rA"}, R"("target": "Jam")", "YouWin"},
      {{"rA r g r"}, R"("target": "Jam")", "NoMoreMoves"},
  };
  for (const auto& [board, members, page] : cases) {
    SCOPED_TRACE(board.back() + members);
    Play(board, std::string(R"("limit": 1, "firstStarScore": 9, )") + members);
    // With a limit of 1 this is the sole move. It lines up three reds on the left, which drops the
    // sugar onto the exit or spreads the jam from the first cell over the next two. The fourth
    // cell then decides the jam level.
    Chip::Swap(&Piece(3, 0), Side::Left);
    WaitForPage(page);
  }
}

}  // namespace
}  // namespace lollimar
