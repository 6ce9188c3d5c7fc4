/*
 * Looks at single pieces: how they are made, what they are worth, when they may match, and how
 * they leave the board. Most tests act on a piece directly and then read the drawn board or the
 * session's counters. Where a piece is hidden and no time passes, its cell is still empty at the
 * check, while a wait lets generators and gravity answer.
 */
#include <gmock/gmock.h>

#include "board/field/field_assistant.h"
#include "board/pieces/plain_chips.h"
#include "board/view/game_camera.h"
#include "engine/animation/animator.h"
#include "engine/core/scene.h"
#include "engine/graphics/camera.h"
#include "support/board_fixture.h"

namespace lollimar {
namespace {

TEST_F(Board, EveryPieceOfTheCatalogueHasItsTypeColourAndClips) {
  Play({"_"});
  for (const ChipInfo& info : session().chipInfos) {
    for (int colorId = 0; colorId < kColorCount; ++colorId) {
      SCOPED_TRACE(info.name);
      const Chip* chip = FieldAssistant::main->GetNewBomb({0, 0}, info.name, Vec3(0), colorId);
      ASSERT_NE(chip, nullptr);
      EXPECT_EQ(chip->chipType, info.name);
      // Kinds that have a colour must take the one asked for, and the colourless ones must not.
      EXPECT_EQ(chip->id == colorId, info.color);
      for (const IAnimateChip* user : chip->object().GetAll<IAnimateChip>()) {
        // The clips are looked up by name, so a piece whose animator lacks one is caught here
        // rather than in play.
        for (const std::string& clip : user->GetClipNames()) {
          EXPECT_TRUE(chip->object().Require<Animator>().HasClip(clip)) << clip;
        }
      }
    }
  }
}

TEST_F(Board, APiecesPotentialFollowsTheTarget) {
  // Of the piece at the bottom left.
  const struct {
    Drawing board;
    const char* members;
    // The same board is worth different amounts under different targets: a red beside a block is
    // 12 without one but 1 when jam is wanted. A wanted colour lifts the red from 2 to 11 and
    // leaves the green at 1. For sugar the lumps upstream count, 11 for one and 121 for two. In
    // the ring of turned gravity the search for them has to come to an end.
    int potential;
  } cases[] = {
      {{"r g"}, "", 2},
      {{"r #"}, "", 12},
      {{"rj #"}, R"("target": "Jelly")", 106},
      {{"# .", "r #"}, R"("target": "Block")", 21},
      {{"r g"}, R"("target": "Color", "countOfEachTargetCount": [5])", 11},
      {{"g r"}, R"("target": "Color", "countOfEachTargetCount": [5])", 1},
      {{"U", "g", "r"}, R"("target": "SugarDrop")", 11},
      {{"U", "U", "rx"}, R"("target": "SugarDrop")", 121},
      {{"U g<", "r> b^"}, R"("target": "SugarDrop")", 11},  // gravity runs in a circle
      {{"r #"}, R"("target": "Jam")", 1},
  };
  for (const auto& each : cases) {
    Play(each.board, each.members);
    EXPECT_EQ(Piece(0, 0).GetPotencial(), each.potential) << each.board[0] << each.members;
  }
}

TEST_F(Board, APieceBesideACellStillToBeFilledIsNotMatchedWhileOthersMove) {
  Play({"Sv r g"});
  // No step follows, so the generator has not refilled the cell yet.
  Piece(0, 0).HideChip();
  EXPECT_TRUE(Piece(1, 0).IsMatcheble());
  Piece(2, 0).SetBusy(true);
  // The empty cell beside this piece may still change the match, so it waits while another piece
  // is busy. The busy piece itself borders a filled cell and stays matchable.
  EXPECT_FALSE(Piece(1, 0).IsMatcheble());
  EXPECT_TRUE(Piece(2, 0).IsMatcheble());
}

TEST_F(Board, AWantedSweetFliesOverTheInterfaceToItsIconAndCountsOnArrival) {
  Play({"r g b g g"}, R"("target": "Color", "countOfEachTargetCount": [2])");
  const int red = ColorId('r');
  // The piece leaves its cell for the flight, so it can no longer be found through Piece(0, 0).
  const Handle<Object> sweet = Piece(0, 0).object();
  Piece(0, 0).DestroyChip();
  game().WaitUntil("the landing", [&] { return sweet->Require<Chip>().IsPlaying("Destroying"); });

  const Object* icon =
      game().scene().FindObject(std::string("ColorTargetItem") + Chip::chipTypes[red]);
  ASSERT_NE(icon, nullptr);
  const Camera& overlay = *GameCamera::main->overlay;
  // The icon belongs to the interface, so the sweet has to be on the overlay camera's layer, and
  // its landing is measured through that camera.
  EXPECT_EQ(sweet->layer, overlay.layer);
  EXPECT_LT(Length(overlay.WorldToScreen(sweet->position()) - Vec2(icon->position())), 2);
  // Landing alone does not count. The number drops from 2 to 1 by the time the sweet is gone.
  EXPECT_EQ(session().countOfEachTargetCount[red], 2);
  game().WaitUntil("the sweet to go", [&] { return !sweet; });
  EXPECT_EQ(session().countOfEachTargetCount[red], 1);
}

TEST_F(Board, SugarCannotBeCrushedAndIsCollectedOnceAtAnExit) {
  Play({"U . .", "rx . U/x"}, R"("target": "SugarDrop", "targetSugarDropsCount": 2)");
  Crush({0, 1});
  EXPECT_EQ(Rows(), (Drawing{"U . .", "r . U/"}));
  // The session counts collected lumps upwards from 0. The one held by a branch on the other exit
  // is not taken.
  EXPECT_EQ(session().targetSugarDropsCount, 0);

  Crush({0, 0});
  EXPECT_EQ(Rows(), (Drawing{"_ . .", "_ . U/"}));
  // Removing the red drops the lump onto the exit, where it counts at once. live_count follows
  // later, when it has left the screen, and the lump under the branch remains.
  EXPECT_EQ(session().targetSugarDropsCount, 1);
  game().WaitUntil("the lump to drop off the screen", [] { return *SugarChip::live_count == 1; });
}

TEST_F(Board, GeneratorsSpreadTheSugarOverTheLimit) {
  Play({"Sv Sv Sv"},
       R"("target": "SugarDrop", "targetSugarDropsCount": 3, "limit": 100, "stonePortion": 1)");
  const auto refill = [this](int x, int movesLeft) {
    session().movesCount = movesLeft;
    Piece(x, 0).HideChip();
    Wait(0.3);
    return Rows().front();
  };
  // With a stonePortion of 1, a refill is a stone unless sugar is due. The first lump comes at the
  // start, and the second falls due between 81 and 79 moves left.
  EXPECT_EQ(refill(0, 100), "U S S");
  EXPECT_EQ(refill(1, 81), "U S S");
  EXPECT_EQ(refill(1, 79), "U U S");
  EXPECT_EQ(refill(2, 10), "U U S") << "never a third while two are in play";
}

TEST_F(Board, APowerupTakesAPiecesPlaceAndColourButNeverThatOfSugar) {
  Play({"r g U"});
  FieldAssistant& field = *FieldAssistant::main;
  EXPECT_NE(field.AddPowerup({0, 0}, "SimpleBomb"), nullptr);
  // An unknown type and a lump of sugar are both refused with null, and the piece stays as it was.
  EXPECT_EQ(field.AddPowerup({1, 0}, "Toffee"), nullptr);
  EXPECT_EQ(field.AddPowerup({2, 0}, "SimpleBomb"), nullptr);
  game().Step();
  EXPECT_EQ(Rows(), Drawing{"r! g U"});
  // Still three pieces, so the replaced red is off the list.
  EXPECT_EQ(field.ChipListInField().size(), 3U);

  field.AddPowerup("CrossBomb");
  // Without a cell the power-up looks for a plain sweet itself. The green was the last one, so the
  // second call finds no place.
  EXPECT_EQ(field.AddPowerup("CrossBomb"), nullptr);
  EXPECT_EQ(Rows(), Drawing{"r! g+ U"});
}

TEST_F(Board, AHintPulsesUntilTheNextFieldEventAndEndsAtRest) {
  Play({"r g r r"});
  Piece(0, 0).Flashing(session().eventCount);
  Wait(2.1);
  session().EventCounter(false);
  // The pulse under way is played to its end, since stopping midway would leave the body at the
  // wrong size.
  Wait(0.1);
  EXPECT_TRUE(Piece(0, 0).IsPlaying("Flashing"));
  Wait(1);
  EXPECT_FALSE(Piece(0, 0).IsPlaying());
  EXPECT_NEAR(Piece(0, 0).object().Find("Body")->localScale.x, 1, 0.01);
}

}  // namespace
}  // namespace lollimar
