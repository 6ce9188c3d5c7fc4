/*
 * Writes level files into a temporary folder and sets off the pair of bombs on one of them. The
 * file lasts as long as its Boards object, which must therefore outlive the start of the game that
 * reads it. Both bench programs' swipe and drawing rely on the same bomb position.
 */
#include "bench/boards.h"

#include <fmt/format.h>

#include <fstream>
#include <string>
#include <vector>

#include "play/session_assistant.h"
#include "playtest/levels.h"

namespace lollimar::bench {
namespace {

constexpr int2 kLeftBomb{5, 5};
constexpr int kLargestSide = 12;

std::vector<std::string> Sweets(int side) {
  std::vector<std::string> rows(side, std::string(side, 'o'));
  // The top row holds the generators, which refill the board.
  rows.front().assign(side, 'v');
  return rows;
}

std::filesystem::path Write(const std::filesystem::path& file,
                            const std::vector<std::string>& rows) {
  // The quotes around the joined rows close the list: "vv" and "oo" become ["vv", "oo"].
  std::ofstream(file) << R"({
    "levelUID": "bench", "colorCount": 5, "allowSquareMatch": true, "limit": 999,
    "firstStarScore": 700000, "secondStarScore": 800000, "thirdStarScore": 900000,
    "legend": {"v": {"chip": "SimpleChip", "generator": true}, "o": {"chip": "SimpleChip"},
               "*": {"chip": "UltraColorBomb"}},
    "grid": [")" << fmt::format("{}", fmt::join(rows, R"(", ")"))
                      << R"("]})";
  return file;
}

}  // namespace

std::filesystem::path Boards::Plain() const {
  return Write(folder_.path() / "plain.json", Sweets(9));
}

std::filesystem::path Boards::Bombs() const {
  std::vector<std::string> rows = Sweets(kLargestSide);
  // y counts from the bottom but rows from the top, so y 5 is row 12 - 1 - 5 = 6; the bombs take
  // columns 5 and 6.
  rows[kLargestSide - 1 - kLeftBomb.y].replace(kLeftBomb.x, 2, "**");
  return Write(folder_.path() / "bombs.json", rows);
}

void SetOffBombs(playtest::Game& game) {
  playtest::Swipe(game, kLeftBomb, Side::Right);
  game.WaitUntil("the blast to end", [] {
    // A board at rest does not prove that the bombs went off, so the score must also have reached
    // 12 * 12 = 144.
    const bool cleared = SessionAssistant::main->_currentScore >= kLargestSide * kLargestSide;
    return cleared && !playtest::BoardInMotion();
  });
}

}  // namespace lollimar::bench
