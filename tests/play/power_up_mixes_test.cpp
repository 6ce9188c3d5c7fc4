// Two power-ups swapped into each other.
#include <set>

#include "board/field/field_assistant.h"
#include "board/powerups/ladybird.h"
#include "engine/core/scene.h"
#include "shell/startup/project_parameters.h"
#include "support/blast_fixture.h"

namespace lollimar {
namespace {

// The drawing mark for each power-up type. SimpleChip has no entry, so code that walks the mix
// table must supply its own mark for it.
const std::map<std::string, std::string> kMarks{
    {"SimpleBomb", "r!"}, {"CrossBomb", "r+"}, {"HLineBomb", "r-"},     {"VLineBomb", "r|"},
    {"ColorBomb", "r%"},  {"Ladybird", "r&"},  {"UltraColorBomb", "*"}, {"RainbowHeart", "@"}};

class Mixes : public Blast {
 protected:
  // Swaps `a` onto `b`, which stands in the middle of nine by nine.
  void Combine(const std::string& a, const std::string& b, Marks others = {},
               const std::string& members = {}) {
    // insert keeps a mark that is already there, so others must leave (3, 4) and (4, 4) free for
    // the pair.
    others.insert({{{3, 4}, a}, {{4, 4}, b}});
    PlayStill(Filled(9, 9, others), members);
    Move({3, 4}, Side::Right);
  }
};

TEST_F(Mixes, EveryPairOfPowerupsIsInTheTable) {
  Play({"r g"});
  std::set<std::string> operations;
  for (const auto& a : kMarks) {
    for (const auto& b : kMarks) {
      const Mix* mix = Mix::FindMix(a.first, b.first);
      ASSERT_NE(mix, nullptr) << a.first << " and " << b.first;
      operations.insert(mix->function);
    }
  }
  // The 64 ordered pairs share eight operations. A plain sweet mixes with an UltraColorBomb but
  // not with a ColorBomb.
  EXPECT_EQ(operations.size(), 8);
  EXPECT_TRUE(Mix::ContainsThisMix("SimpleChip", "UltraColorBomb"));
  EXPECT_FALSE(Mix::ContainsThisMix("SimpleChip", "ColorBomb"));
}

TEST_F(Mixes, EveryEntryRunsBothWaysToAFullBoardAtRest) {
  Play({"r g"});
  // The table is copied because each round below starts a new level.
  const std::vector<Mix> table = session().mixes;
  const auto mark = [](const std::string& type) {
    return type == "SimpleChip" ? "r" : kMarks.at(type);
  };
  for (const Mix& mix : table) {
    for (const bool performerMoves : {true, false}) {
      SCOPED_TRACE(mix.pair.a + (performerMoves ? " onto " : " under ") + mix.pair.b);
      Play(Filled(7, 7,
                  {{{2, 3}, mark(mix.pair.a)},
                   {{3, 3}, mark(mix.pair.b)},
                   {{0, 6}, "r"},
                   {{6, 1}, "r/"},
                   {{5, 0}, "U"},
                   {{1, 0}, "###"},
                   {{3, 0}, "S"}},
                  "", "v"));
      const Handle<Chip> performer = Piece(2, 3);
      const Handle<Chip> partner = Piece(3, 3);
      performerMoves ? Move({2, 3}, Side::Right) : Move({3, 3}, Side::Left);

      EXPECT_FALSE(performer || partner);
      // A mix may leave new UltraColorBombs instead of scoring, so more than one of them also
      // counts as a result.
      EXPECT_TRUE(Score() > 0 || Count("UltraColorBomb") > 1) << "nothing came of it";
      EXPECT_EQ(session().movesCount, 29);
      EXPECT_EQ(session().watchdogFirings, 0);
      // The board refills, so the one cell that may stay without a piece is the one under the
      // thick block, and that only while the block stands.
      EXPECT_EQ(HoleCount(), Cell(1, 0).block ? 1 : 0);
      EXPECT_EQ(Count("Sugar"), 1);
      EXPECT_TRUE(Ladybird::targetStack->empty());
    }
  }
}

TEST_F(Mixes, BombsAndLinesMakeLargerShapesAroundTheNeighboursCell) {
  const struct {
    const char* a;
    const char* b;
    Drawing upperHalf;
  } cases[] = {
      {"r!", "r!", {"?????????", "????_????", "???___???", "??_____??", "?_______?"}},
      {"r|", "r|", {"????_????", "????_????", "????_????", "????_????", "_________"}},
      {"r+", "r-", {"_???_???_", "?_??_??_?", "??_?_?_??", "???___???", "_________"}},
      {"r!", "r+", {"???___???", "???___???", "???___???", "_________", "_________"}},
      {"r-", "r!", {"?????????", "?????????", "?????????", "_________", "_________"}},
  };
  for (const auto& [a, b, upperHalf] : cases) {
    SCOPED_TRACE(std::string(a) + " onto " + b);
    Combine(a, b);
    // A drawing gives the upper five rows, where an underscore is a hole. The other four are
    // mirrored from it, and the + 1 skips the middle row so that it is not doubled.
    Drawing expected = upperHalf;
    expected.insert(expected.end(), upperHalf.rbegin() + 1, upperHalf.rend());
    EXPECT_EQ(Holes(), expected);
  }
}

TEST_F(Mixes, AnUltraColorBombTurnsThePartnersColorIntoItsKind) {
  Combine("*", "r|", {{{0, 0}, "r"}, {{7, 8}, "r"}});
  // The reds at columns 0 and 7 become vertical lines and clear their columns. With the two
  // swapped cells that makes 2 + 18 = 20 holes; column 4 keeps its top piece, so the partner does
  // not fire a line itself.
  EXPECT_EQ(Holes().front(), "_??????_?");
  EXPECT_EQ(HoleCount(), 2 + 2 * 9);
}

TEST_F(Mixes, AnUltraColorBombFollowsPiecesThatFallWhileItAims) {
  Play({". r", ". g", ". r", ". b", ". r", "* r"});
  Move({1, 0}, Side::Left);
  // Four reds go and the green and the blue stay. The red that was swapped into the bomb earns
  // nothing, so the score is 3 * 3 = 9.
  EXPECT_EQ(Count("SimpleChip"), 2);
  EXPECT_EQ(Score(), 9);
}

TEST_F(Mixes, TwoUltraColorBombsClearTheLargestBoardWithoutTheWatchdog) {
  PlayStill(Filled(12, 12, {{{5, 5}, "*"}, {{6, 5}, "*"}}));
  Move({5, 5}, Side::Right);
  EXPECT_EQ(HoleCount(), 144);
  // The two bombs themselves score nothing; the other 142 pieces pay 3 each, once.
  EXPECT_EQ(Score(), 142 * 3);
  EXPECT_EQ(session().watchdogFirings, 0);
}

TEST_F(Mixes, AColorBombAndAHeartSetOffThePowerupsTheyMake) {
  // Only a new line bomb can reach across the gap.
  PlayStill({"r% b- g . S"});
  Move({0, 0}, Side::Right);
  EXPECT_EQ(Holes(), Drawing{"___._"});

  PlayStill({"b- @ g . S"});
  Move({0, 0}, Side::Right);
  EXPECT_EQ(Holes(), Drawing{"___._"});
}

TEST_F(Mixes, APowerupThatGoesOffOnTheWayDoesNotMixAsWell) {
  PlayStill(Filled(9, 9, {{{3, 4}, "r+"}, {{4, 4}, "@"}}));
  session().SwapByPlayer(&Piece(3, 4), &Piece(4, 4), false);
  // The blast strikes just before the swap would land and the mix would start. The 4 s afterwards
  // are longer than the watchdog needs, so a swap left hanging would show up as a firing.
  Wait(ProjectParameters::main->swap_duration - 0.05);
  Crush({4, 4});
  Wait(4);
  EXPECT_EQ(session().watchdogFirings, 0);
  EXPECT_EQ(session().swapEvent, 0);
}

TEST_F(Mixes, NewUltraColorBombsAreLeftForThePlayer) {
  Combine("r%", "*");
  EXPECT_EQ(Count("UltraColorBomb"), 5) << "one for each colour on the board";

  Combine("@", "*");
  EXPECT_GT(Count("UltraColorBomb"), 0);
}

TEST_F(Mixes, TwoLadybirdsBecomeSixThatChooseDifferentCells) {
  Combine("r&", "g&");
  // Two ladybirds on the same cell would leave fewer than eight holes, so the count proves that
  // the targets differ.
  EXPECT_EQ(HoleCount(), 2 + 6);
  EXPECT_EQ(Score(), 6 * 30);
}

TEST_F(Mixes, LadybirdsSetOffTheirCargoEvenWhenABlockLeavesNoRoomForIt) {
  Combine("r&", "g-", {{{0, 0}, "###"}, {{0, 2}, "###"}, {{0, 6}, "###"}, {{0, 8}, "#"}},
          R"("target": "Block")");
  // The top row is open from end to end, its single block included, so the line that was carried
  // there went off. No line bomb may be left lying on the board.
  EXPECT_EQ(Holes().front(), "_________");
  EXPECT_EQ(Count("HLineBomb"), 0);
  EXPECT_GT(HoleCount(), 2 * 9);
  EXPECT_EQ(session().watchdogFirings, 0);
}

TEST_F(Mixes, LadybirdsKeepTheirOwnColorWhenThePartnerHasNone) {
  PlayStill(Filled(5, 5, {{{0, 0}, "r&"}, {{1, 0}, "*"}}));
  Piece(0, 0).object().Require<Ladybird>().LadybirdsMix(Piece(1, 0));
  // Short enough to catch the ladybirds before they land and vanish.
  Wait(0.1);
  const auto ladybirds = game().scene().FindAll<Ladybird>();
  EXPECT_EQ(ladybirds.size(), 1 + 4);
  for (const Ladybird* each : ladybirds) EXPECT_EQ(each->chip().id, ColorId('r'));
}

TEST_F(Mixes, LadybirdsWithOnlySugarToLandOnGiveUp) {
  PlayStill({"r& g! U"});
  Move({0, 0}, Side::Right);
  EXPECT_EQ(Rows(), Drawing{"_ _ U"});
  EXPECT_EQ(session().watchdogFirings, 0);
}

TEST_F(Mixes, ThePerformerTakesThePartnersJamUnlessItHasItsOwn) {
  for (const std::string own : {"", "Jam B"}) {
    PlayStill({"r- r- g b"}, R"("target": "Jam")");
    Piece(0, 0).jamType = "Jam A";
    Piece(1, 0).jamType = own;
    // The piece at (1, 0) performs this mix. With no jam of its own it spreads Jam A from the
    // other piece along the row; otherwise its Jam B wins.
    session().MixChips(&Piece(0, 0), &Piece(1, 0));
    Rest();
    EXPECT_EQ(Rows().front(), own.empty() ? "_A _A _A _A" : "_B _B _B _B");
  }
}

}  // namespace
}  // namespace lollimar
