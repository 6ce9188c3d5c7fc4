// How a board is built and how its pieces flow.
#include <gmock/gmock.h>

#include <set>

#include "board/field/field_assistant.h"
#include "board/field/slot_flow.h"
#include "board/pieces/animation_assistant.h"
#include "engine/core/time.h"
#include "support/board_fixture.h"

namespace lollimar {
namespace {

TEST(Field, StartColoursKeepTheDesignsShapeAndAvoidTheirNeighbours) {
  LevelProfile design;
  design.colorCount = 3;
  for (int x = 0; x < 12; ++x) design.slots.push_back({.position = {x, 0}});
  // Two designs for the same cell: one slot must survive, which makes 12 + 1 = 13. It is the
  // first, since a design's colours count from one and color_id 2 therefore reads colorMask[1].
  design.slots.push_back({.position = {0, 5}, .color_id = 2});
  design.slots.push_back({.position = {0, 5}, .color_id = 3});

  // The colours are drawn at random, so one lucky field would prove little.
  for (int attempt = 0; attempt < 50; ++attempt) {
    const Field field(design);
    ASSERT_EQ(field.slots.size(), 13U);
    EXPECT_EQ(field.slots.back().color_id, field.colorMask[1]);
    // Six different entries make the mask a full shuffle, and the next check demands that no
    // colour stays where it was.
    EXPECT_EQ(std::set(field.colorMask.begin(), field.colorMask.end()).size(), 6U);
    for (int i = 0; i < kColorCount; ++i) EXPECT_NE(field.colorMask[i], i);
    for (int x = 1; x < 12; ++x) {
      EXPECT_NE(field.slots[x].color_id, field.slots[x - 1].color_id);
      // With a colorCount of 3, just the first three entries of the mask may appear on the board.
      EXPECT_THAT(std::span(field.colorMask).first(3), testing::Contains(field.slots[x].color_id));
    }
  }
}

// clang-format off
TEST_F(Board, PiecesFallSlideAndTeleport) {
  // Rows run from top to bottom, while wall coordinates count from the bottom left. A horizontal
  // wall lies under its cell and a vertical one on its left. In "turned gravity" the red moves
  // right over two cells, then drops in the last column. In the slide cases it can reach the lower
  // left cell past either side of the corner, so one wall leaves a way round and two do not.
  const struct {
    const char* what;
    Drawing before, after;
    const char* members = "";
  } cases[] = {
      {"fall", {"r", "g", "_", "_"}, {"_", "_", "r", "g"}},
      {"turned gravity", {"r> _> _", ". . _"}, {"_ _ _", ". . r"}},
      {"no fall across a gap", {"r", ".", "_"}, {"r", ".", "_"}},
      {"no fall through a wall", {"r", "_"}, {"r", "_"}, R"("wall_horizontal": [[0, 1]])"},
      {"a branch holds its piece", {"g", "r/", "_"}, {"g", "r/", "_"}},
      {"slide under a block", {"# r", "_ g"}, {"# _", "r g"}},
      {"slide round one wall", {"# r", "_ g"}, {"# _", "r g"}, R"("wall_vertical": [[1, 1]])"},
      {"no slide past two", {"# r", "_ g"}, {"# r", "_ g"}, R"("wall_vertical": [[1, 1], [1, 0]])"},
      {"teleport", {"r . _t", "gT . _"}, {"_ . r", "_ . g"}},
      {"no teleport into a block", {"rT . #t"}, {"r . #"}},
  };
  for (const auto& each : cases) {
    Play(each.before, each.members);
    Rest();
    EXPECT_EQ(Rows(), each.after) << each.what;
  }
}

TEST_F(Board, TwoWallsOfACellAlsoCutTheLinkThroughTheirCorner) {
  // The walls lie left of and under the middle cell. The one at [5, 5] is outside this 3 by 3
  // board and must do no harm.
  Play({"S S S",
        "S S S",
        "S S S"}, R"("wall_vertical": [[1, 1], [5, 5]], "wall_horizontal": [[1, 1]])");
  for (const Side side : Utils::allSides) {
    const bool cut = side == Side::Left || side == Side::Bottom || side == Side::BottomLeft;
    const Slot& near = *Slot::GetSlot(int2(1, 1) + side);
    EXPECT_EQ(Cell(1, 1)[side] == nullptr, cut) << near.coord.ToString();
    // A link is held by both cells, so it has to be gone from the neighbour's side too.
    EXPECT_EQ(near[Utils::MirrorSide(side)] == nullptr, cut) << near.coord.ToString();
  }
}

TEST_F(Board, GeneratorsFillEveryCellTheyCanReach) {
  // A stonePortion of 1 makes the generated pieces stones, so the outcome is fixed. The last
  // column has no generator and fills through the teleport from the foot of the third.
  Play({"_v _v _v . _t",
        "_  #  _  . _",
        "_  _  _T . _"}, R"("stonePortion": 1)");
  Rest();
  EXPECT_EQ(Rows(), (Drawing{"S S S . S",
                             "S # S . S",
                             "S S S . S"}));
  // The block above cuts this cell off from its generator, and it is filled by sliding from the
  // side. Breaking the block lifts the shadow.
  EXPECT_TRUE(Cell(1, 0).GetShadow());
  EXPECT_FALSE(Cell(4, 0).GetShadow()) << "lit through the teleport";

  FieldAssistant::main->BlockCrush({1, 1}, false, true);
  EXPECT_FALSE(Cell(1, 0).GetShadow());
}

TEST_F(Board, NothingFallsOrIsGeneratedWhileAPieceHoldsGravity) {
  Play({"Sv S", "S S", "S S"}, R"("stonePortion": 1)");
  // One piece without gravity stops the whole board, even the generator in the other column.
  Piece(1, 0).SetGravity(false);
  Piece(0, 2).HideChip();
  Piece(0, 0).HideChip();
  Wait(0.5);
  EXPECT_EQ(Rows(), (Drawing{"_ S", "S S", "_ S"}));

  // Hiding the holder lets gravity go. The left column is refilled, while the right one has no
  // generator and ends with its hole on top.
  Piece(1, 0).HideChip();
  Rest();
  EXPECT_EQ(Rows(), (Drawing{"S _", "S S", "S S"}));
}

TEST_F(Board, AMatchCompletedByATeleportIsFound) {
  Play({"rT . r St r"});
  Rest();
  // With the stone gone, the red at 0 jumps to 3 and joins those at 2 and 4. No swap is made, so
  // the match has to be noticed on arrival.
  Piece(3, 0).HideChip();
  Rest();
  EXPECT_EQ(Rows(), (Drawing{"_ . _ _ _"}));
}
// clang-format on

TEST_F(Board, PushedPiecesSwingBackEvenAcrossAPause) {
  const Drawing board{"r g b", "y p o"};
  Play(board);
  AnimationAssistant::main->Explode(Cell(1, 0).position(), 5, 10);
  Wait(0.05);
  EXPECT_TRUE(Piece(0, 0).busy());
  EXPECT_LT(Piece(0, 0).object().localPosition.x, 0);
  EXPECT_FALSE(Piece(1, 0).busy()) << "no push at the centre";

  // At a time scale of 0 the impulse must neither fade nor grow, or the piece would not find its
  // way back to the centre afterwards.
  Time::SetScale(0);
  const Vec3 impulse = Piece(0, 0).impulse;
  Wait(1);
  EXPECT_EQ(Piece(0, 0).impulse, impulse);
  Time::SetScale(1);
  Rest();
  EXPECT_EQ(Rows(), board);
  for (const Slot* slot : *Slot::all) EXPECT_TRUE(slot->chip()->AtCellCenter());
}

TEST_F(Board, LeavesNothingBehindWhenItIsRemoved) {
  // The board has sugar, a weed, a block and jelly, so several kinds of bookkeeping have something
  // to clear. These lists are static and would carry leftovers into the next board.
  Play({"r U W", "_ # gj"}, R"("target": "Jelly")");
  FieldAssistant::main->RemoveField();
  game().Step();
  EXPECT_TRUE(Slot::all->empty());
  EXPECT_EQ(Slot::GetSlot(0, 0), nullptr);
  EXPECT_TRUE(FieldAssistant::main->ChipListInField().empty());
  EXPECT_TRUE(Chip::busyList->empty());
  EXPECT_EQ(session().JellyChipsInField + session().BlockChipsInField + session().SugarChipsInField,
            0);
}

}  // namespace
}  // namespace lollimar
