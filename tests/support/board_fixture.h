// Plays a board drawn in the legend of board_legend.h in the real game.
//
//   TEST_F(Board, ThreeInARowGo) {
//     Play({"r r g",
//           "b y r"});
//     Move({2, 0}, Side::Top);
//     EXPECT_EQ(Rows(), (Drawing{"_ _ _",
//                                "b y g"}));
//   }
//
// Rows() reads the board back in that legend, leaving out generators, sugar exits, gravity and
// teleports. Without generators nothing refills. A board left at rest for a second without a
// possible move is shuffled, as in any level.
#pragma once

#include <string>
#include <vector>

#include "board/field/slot.h"
#include "board/pieces/chip.h"
#include "play/session_assistant.h"
#include "support/board_legend.h"
#include "support/journey.h"

namespace lollimar {

class Board : public Journey {
 protected:
  // Starts a new game on this board and returns once it can be played. `members` are added to the
  // level file, as in R"("target": "Jelly", "limit": 3)". Unless they say otherwise there are 30
  // moves and stars that are out of reach.
  void Play(const Drawing& rows, const std::string& members = {});

  // Swaps as a swipe does, and waits for the board to come to rest.
  void Move(int2 from, Side side);
  // Crushes a piece as a field event of its own, and waits likewise.
  void Crush(int2 cell);
  // Until nothing on the board has moved or gone for half a second.
  void Rest();

  Drawing Rows() const;
  static Slot& Cell(int x, int y) { return *Handle<Slot>(Slot::GetSlot(x, y)); }
  static Chip& Piece(int x, int y) { return *Handle<Chip>(Cell(x, y).chip()); }
  // The colour id that one of "rgbypo" has in this attempt.
  static int ColorId(char letter);
  static SessionAssistant& session() { return *SessionAssistant::main; }
  static int Score() { return session()._currentScore; }
};

}  // namespace lollimar
