// Each power-up going off by itself.
#include "board/blockers/blockers.h"
#include "board/field/field_assistant.h"
#include "board/powerups/ladybird.h"
#include "board/powerups/lightning.h"
#include "engine/core/scene.h"
#include "support/blast_fixture.h"

namespace lollimar {
namespace {

TEST_F(Blast, EachBombTakesItsCellsForThreePointsAPiece) {
  // A "?" stands for a cell that is still filled and "_" for a hole. The square blast is cut off
  // by the edges: nine cells inside the board, four in the corner.
  const struct {
    const char* bomb;
    int2 at;
    Drawing holes;
  } cases[] = {
      {"r!", {2, 1}, {"?????", "?___?", "?___?", "?___?"}},
      {"r!", {0, 0}, {"?????", "?????", "__???", "__???"}},
      {"r+", {1, 1}, {"?_???", "?_???", "_____", "?_???"}},
      {"r-", {0, 1}, {"?????", "?????", "_____", "?????"}},
      {"r|", {1, 1}, {"?_???", "?_???", "?_???", "?_???"}},
      {"g%", {0, 0}, {"????_", "?_???", "???_?", "_????"}},
  };
  for (const auto& [bomb, at, holes] : cases) {
    SCOPED_TRACE(bomb);
    PlayStill(Filled(5, 4, {{at, bomb}}));
    Crush(at);
    EXPECT_EQ(Holes(), holes);
    // The bomb's own cell earns nothing, so nine holes give 3 * 8 = 24.
    EXPECT_EQ(Score(), 3 * (HoleCount() - 1));
  }
}

TEST_F(Blast, ALineCrossesHolesAndSetsOffWhatItMeetsButSparesSugar) {
  // The line passes the gap and the sugar, takes the green with its jelly and one layer of the
  // block, and sets off the upright line at the far end, which clears the last column.
  PlayStill({"g  b y p  o  g", "r- . U gj ## b|", "b  y p o  g  y"});
  Crush({0, 1});
  EXPECT_EQ(Rows(), (Drawing{"g b y p o _", "_ . U _ # _", "b y p o g _"}));
}

TEST_F(Blast, ABranchSavesItsPieceFromABombAndFromALine) {
  PlayStill({"r! g/ .", ". . .", "b- y/ p"});
  Crush({0, 2});
  Crush({0, 0});
  // Each blast spends itself on the branch, so the green and the yellow are freed but stay.
  EXPECT_EQ(Rows(), (Drawing{"_ g .", ". . .", "_ y _"}));
}

TEST_F(Blast, OnlyAForcedBlastHitsABlockTwiceInOneEvent) {
  PlayStill({"r! g!", "### b"});
  // The first bomb sets off the second and both reach the block, yet it loses a single layer.
  Crush({0, 1});
  EXPECT_EQ(Rows().back(), "## _");

  PlayStill({"r! g b-", "y p ###", "o b g|"});
  session().EventCounter(false);
  // An ordinary hit takes the first of three layers. The upright line below then strikes in the
  // same event and takes another, because its hit is forced. It also sets off the line above and
  // through it the bomb, which clears the rest of the middle row.
  FieldAssistant::main->BlockCrush({2, 1}, false);
  Piece(2, 0).DestroyChip();
  Rest();
  EXPECT_EQ(Rows()[1], "_ _ #");
}

TEST_F(Blast, NoPowerupGoesOffInTheEventThatMadeItAndALineBlastLetsItGo) {
  for (const char* type :
       {"SimpleBomb", "CrossBomb", "ColorBomb", "UltraColorBomb", "RainbowHeart", "Ladybird"}) {
    SCOPED_TRACE(type);
    PlayStill({"r- g b y"});
    session().EventCounter(false);
    // No event passes between making the power-up and the blast, so it has to survive while the
    // sweets around it go.
    FieldAssistant::main->AddPowerup({2, 0}, type);
    Piece(0, 0).DestroyChip();
    Rest();
    EXPECT_EQ(Holes(), Drawing{"__?_"});
    // The line held the power-up while it passed and must release it itself, without help from the
    // watchdog.
    EXPECT_EQ(session().watchdogFirings, 0);

    // In a later event the same piece goes off as usual.
    Crush({2, 0});
    EXPECT_EQ(Holes(), Drawing{"____"});
  }
}

TEST_F(Blast, ALineLetsGoOfWhatIsMovedOutOfItsPathAsItsBlastEnds) {
  PlayStill({"g b y p o g", "r- y p o g b"});
  session().EventCounter(false);
  Piece(0, 0).DestroyChip();
  Chip& held = Piece(5, 0);
  ASSERT_TRUE(held.busy()) << "the far end waits for the blast";
  // As a shuffle that starts on the same step as the blast would.
  session().Swap(&held, &Piece(5, 1));
  Rest();
  EXPECT_EQ(Holes(), (Drawing{"??????", "______"}));
  EXPECT_FALSE(Piece(5, 1).busy());
  EXPECT_EQ(session().watchdogFirings, 0);
}

TEST_F(Blast, ABombOnJamSpreadsItOverItsBlast) {
  PlayStill({"g b y p", "r-A o g b"}, R"("target": "Jam")");
  // The bomb's cell has jam A, so the bare cells along its row get it too.
  Crush({0, 0});
  EXPECT_EQ(Rows(), (Drawing{"g b y p", "_A _A _A _A"}));
}

TEST_F(Blast, AnUltraColorBombCaughtAloneTakesOneWholeColorAndItsBoltsFade) {
  PlayStill({"r g r g", "g r * r", "r g r g", "g . . ."});
  Crush({2, 2});
  // The board has six reds and six greens, so whichever colour is chosen there are six sweets and
  // the bomb: 7 holes and 6 * 3 = 18 points.
  EXPECT_EQ(HoleCount(), 7);
  EXPECT_EQ(Score(), 18);
  EXPECT_TRUE(Scene::Current().FindAll<Lightning>().empty());
}

TEST_F(Blast, TheHeartsBranchesHopFromNeighbourToNeighbour) {
  PlayStill({"@ r . g b"});
  Crush({0, 0});
  // The gap ends the path, so the green and the blue beyond it are out of reach.
  EXPECT_EQ(Holes(), Drawing{"__.??"});
  EXPECT_EQ(Score(), 3) << "only one branch may take the red sweet";

  PlayStill(Filled(12, 12, {{{6, 6}, "@"}}));
  Crush({6, 6});
  EXPECT_GT(HoleCount(), 12);
  // The most that may go is the heart's own cell and 6 * 10 sweets, 61 in all.
  EXPECT_LE(HoleCount(), 1 + 6 * 10);
  EXPECT_EQ(Score(), 3 * (HoleCount() - 1));
}

TEST_F(Blast, ALadybirdGoesWhereTheTargetNeedsIt) {
  // For blocks it takes one layer and earns nothing. For jelly it takes the sweet along with one
  // of two layers. For jam it brings its own to the one piece still standing on a bare cell, not
  // to the empty cell at the end. With no target and no other piece, it just goes.
  const struct {
    const char* target;
    const char* before;
    const char* after;
    int score;
  } cases[] = {
      {"Block", "r& g b ## y", "_ g b # y", 0},
      {"Jelly", "r& g b yjj p", "_ g b _j p", 30},
      {"Jam", "r&A gA bA y pA _", "_A gA bA _A pA _", 30},
      {"None", "r& _ _", "_ _ _", 0},
  };
  for (const auto& [target, before, after, score] : cases) {
    SCOPED_TRACE(target);
    PlayStill({before}, std::string(R"("target": ")") + target + '"');
    Crush({0, 0});
    EXPECT_EQ(Rows(), Drawing{after});
    EXPECT_EQ(Score(), score);
    // A claimed target left here would be kept from later ladybirds.
    EXPECT_TRUE(Ladybird::targetStack->empty());
  }
}

TEST_F(Blast, ALadybirdMayCrossTheLargestBoardWithoutTheWatchdog) {
  // From corner to opposite corner is the longest flight this board allows.
  PlayStill(Filled(12, 12, {{{0, 0}, "r&"}, {{11, 11}, "##"}}), R"("target": "Block")");
  Crush({0, 0});
  EXPECT_EQ(Rows().front().back(), '#');
  // A block of level 0 still has its last layer, which is drawn as a single "#".
  EXPECT_EQ(Cell(11, 11).block->level, 0);
  EXPECT_EQ(session().watchdogFirings, 0);
}

TEST_F(Blast, PowerupsKnowTheirWorthAndWhatTheyWouldTake) {
  const struct {
    const char* mark;
    int potential;
    std::size_t endangered;
  } cases[] = {{"r!", 7, 9},  {"r+", 17, 17}, {"r-", 17, 9}, {"r%", 14, 2},
               {"*", 13, 81}, {"@", 41, 81},  {"r&", 15, 1}};
  // The count includes the power-up itself. The cross takes 9 + 9 - 1 = 17 because row and column
  // share its cell, the colour bomb finds just the red in the corner, and the ladybird names
  // nobody but itself.
  for (const auto& [mark, potential, endangered] : cases) {
    SCOPED_TRACE(mark);
    PlayStill(Filled(9, 9, {{{4, 4}, mark}, {{0, 0}, "r"}}));
    std::vector<Chip*> stack;
    Piece(4, 4).GetDangeredChips(stack);
    EXPECT_EQ(stack.size(), endangered);
    EXPECT_EQ(Piece(4, 4).logic->GetPotencial(), potential);
  }
}

}  // namespace
}  // namespace lollimar
