/*
 * Turns a drawing into the first level of the game, starts it, and makes moves that return only
 * when the board is quiet again. Play() has to come first, since the other methods read the field,
 * slots and session that it brings up. Move() and Crush() both end in Rest(), so a test can
 * compare Rows() directly after them.
 */
#include "support/board_fixture.h"

#include <algorithm>

#include "board/field/field_assistant.h"
#include "board/levels/level.h"
#include "engine/core/time.h"
#include "engine/data/strings.h"
#include "shell/screens/cpanel.h"

namespace lollimar {
namespace {

// Longer than the match finder waits, shorter than the shuffle does.
constexpr int kRestSteps = kStepsPerSecond / 2;

constexpr const char* kDefaults = R"({"levelUID": "drawn", "firstStarScore": 1000000,
                                      "secondStarScore": 2000000, "thirdStarScore": 3000000})";

}  // namespace

void Board::Play(const Drawing& rows, const std::string& members) {
  // The level must be in place before the launch, and level 1 must be the main profile before
  // StartLevel().
  SetFirstLevel(DrawnLevel(rows, kDefaults, members));
  Launch();
  LevelProfile::main = Level::all->at(1);
  FieldAssistant::main->StartLevel();
  game().WaitUntil("the level to start",
                   [] { return !FieldAssistant::main->loading() && *CPanel::uiAnimation == 0; });
}

void Board::Move(int2 from, Side side) {
  Chip::Swap(&Piece(from.x, from.y), side);
  Rest();
}

void Board::Crush(int2 cell) {
  // Called before the piece is destroyed, so that the crush counts as an event of its own and not
  // as part of the last one.
  session().EventCounter(false);
  Piece(cell.x, cell.y).DestroyChip();
  Rest();
}

void Board::Rest() {
  // Counts still steps in a row, and one busy step sets it back to 0. This bridges short pauses,
  // such as the one before a new match is found. At 60 steps a second the limit would be 30, and
  // the 31st still step would end the wait.
  int stillSteps = 0;
  game().WaitUntil("the board to come to rest", [&stillSteps] {
    const bool still = Chip::busyList->empty() && Chip::gravityBlockers->empty() &&
                       std::ranges::none_of(*Slot::all, [](const Slot* slot) {
                         return slot->chip() != nullptr && slot->chip()->destroying;
                       });
    stillSteps = still ? stillSteps + 1 : 0;
    return stillSteps > kRestSteps;
  });
}

Drawing Board::Rows() const {
  const Field& field = FieldAssistant::main->field;
  Drawing rows;
  for (int y = field.height - 1; y >= 0; --y) {
    std::vector<std::string> cells;
    cells.reserve(field.width);
    for (int x = 0; x < field.width; ++x) cells.push_back(DrawnCell(Slot::GetSlot(x, y)));
    rows.push_back(JoinText(cells, " "));
  }
  return rows;
}

// Goes through the session's colour mask, because the colours of the level file are mapped to
// other ids in each attempt.
int Board::ColorId(char letter) { return session().colorMask.at(ColorIndex(letter)); }

}  // namespace lollimar
