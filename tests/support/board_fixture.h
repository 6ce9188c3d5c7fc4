// Plays a board drawn as rows of text, top row first, in the real game.
//
//   TEST_F(Board, ThreeInARowGo) {
//     Play({"r r g",
//           "b y r"});
//     Move({2, 0}, Side::Top);
//     EXPECT_EQ(Rows(), (Drawing{"_ _ _",
//                                "b y g"}));
//   }
//
// Cells are separated by spaces. Each starts with what it holds:
//
//   r g b y p o  a sweet (colours 1 to 6 of the design)   ?  one of a random colour
//   S  stone     U  sugar     *  ultra colour bomb        @  rainbow heart
//   _  nothing   .  no cell   #  block, ## and ### tougher   W  weed
//
// and may go on with:
//
//   ! simple bomb   + cross   - and | line bombs   % colour bomb   & ladybird   (of that colour)
//   / branch        j jelly, one to a layer        A B jam
//   v generator     x sugar exit    < > ^ gravity  T t a teleport's entrance and exit
//
// Rows() reads back all but the last line's marks. Without generators nothing refills. A board left
// at rest for a second without a possible move is shuffled, as in any level.
#pragma once

#include <string>
#include <vector>

#include "board/field/slot.h"
#include "board/pieces/chip.h"
#include "play/session_assistant.h"
#include "support/journey.h"

namespace lollimar {

class Board : public Journey {
 protected:
  using Drawing = std::vector<std::string>;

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
