/*
 * Translates between drawings and the game in both directions. DrawnLevel() splits the rows into
 * cells, gives each distinct cell a key of one character and describes it once in the legend of
 * the level file. DrawnCell() goes the other way and rebuilds the marks from a slot in play. Both
 * rely on the same letters and piece marks, so a change to these affects writing and reading
 * alike.
 */
#include "support/board_legend.h"

#include <algorithm>
#include <map>
#include <sstream>

#include "board/blockers/blockers.h"
#include "board/blockers/coatings.h"
#include "board/field/slot.h"
#include "board/pieces/chip.h"
#include "engine/data/json.h"
#include "engine/data/strings.h"
#include "play/session_assistant.h"

namespace lollimar {
namespace {

// The order matters: a letter's position plus one is its color_id, so r is 1 and o is 6.
constexpr std::string_view kColorLetters = "rgbypo";
constexpr std::string_view kLegendKeys =
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

const std::map<char, std::string> kPieceMarks{
    {'S', "Stone"},      {'U', "Sugar"},     {'*', "UltraColorBomb"}, {'@', "RainbowHeart"},
    {'!', "SimpleBomb"}, {'+', "CrossBomb"}, {'-', "HLineBomb"},      {'|', "VLineBomb"},
    {'%', "ColorBomb"},  {'&', "Ladybird"}};

// Reads the marks from left to right, and a later one may replace what an earlier one set. "r!"
// first becomes a SimpleChip of colour 1, then a SimpleBomb that keeps color_id 1.
Json LegendEntry(const std::string& cell, const Json& teleportExit) {
  const auto count = [&cell](char mark) {
    return static_cast<int>(std::ranges::count(cell, mark));
  };
  Json entry = Json::NewObject();
  for (const char mark : cell) {
    if (const auto color = kColorLetters.find(mark); color != std::string_view::npos) {
      entry.Set("chip", "SimpleChip").Set("color_id", static_cast<int>(color) + 1);
    } else if (kPieceMarks.contains(mark)) {
      entry.Set("chip", kPieceMarks.at(mark));
    }
    switch (mark) {
      case '?': entry.Set("chip", "SimpleChip"); break;
      // The number of marks gives the level, starting from 0: "##" is level 1. Repeated marks set
      // the same value again.
      case '#': entry.Set("block_type", "Block").Set("block_level", count('#') - 1); break;
      case 'W': entry.Set("block_type", "Weed"); break;
      case '/': entry.Set("block_type", "Branch"); break;
      case 'j': entry.Set("jelly_level", count('j')); break;
      case 'A':
      case 'B': entry.Set("jam", std::string("Jam ") + mark); break;
      case 'v': entry.Set("generator", true); break;
      case 'x': entry.Set("tags", std::vector<std::string>{"SugarDrop"}); break;
      case '<': entry.Set("gravity", "Left"); break;
      case '>': entry.Set("gravity", "Right"); break;
      case '^': entry.Set("gravity", "Top"); break;
      case 'T': entry.Set("teleport", teleportExit); break;
      default: break;
    }
  }
  return entry;
}

// Finds the first cell with a "t", from the top row down, and gives its x and y with y counted
// from the bottom. In the top row of three, y is 2. Without an exit the result is an empty Json.
Json TeleportExit(const Drawing& rows) {
  int y = static_cast<int>(rows.size());
  for (const std::string& row : rows) {
    --y;
    const std::vector<std::string> cells = DrawnCells(row);
    for (int x = 0; x < std::ssize(cells); ++x) {
      if (Contains(cells[x], "t")) return std::vector{x, y};
    }
  }
  return {};
}

std::string DrawnPiece(const Chip& chip) {
  std::string drawn;
  if (chip.IsColored()) {
    const auto& mask = SessionAssistant::main->colorMask;
    // Undoes the session's colour mask: the position of the chip's id in it is the position of the
    // letter.
    drawn = kColorLetters.at(std::ranges::find(mask, chip.id) - mask.begin());
  }
  for (const auto& [mark, type] : kPieceMarks) {
    if (type == chip.chipType) drawn += mark;
  }
  return drawn;
}

}  // namespace

std::vector<std::string> DrawnCells(const std::string& row) {
  std::istringstream stream(row);
  // Splits on any run of spaces, so extra ones between or after cells do no harm.
  return {std::istream_iterator<std::string>(stream), {}};
}

std::string DrawnLevel(const Drawing& rows, const std::string& defaults,
                       const std::string& members) {
  Json level = Json::Parse(defaults);
  // The braces make an object of the bare members, and an empty string becomes "{}". They are set
  // after the defaults and so win over them.
  for (const auto& [name, value] : Json::Parse("{" + members + "}").Members()) {
    level.Set(name, value);
  }

  // Each kind of cell gets a character of the level file's legend; "." stays no cell.
  Json legend = Json::NewObject();
  Json grid = Json::NewArray();
  std::map<std::string, char> keys{{".", '.'}};
  for (const std::string& row : rows) {
    std::string marks;
    for (const std::string& cell : DrawnCells(row)) {
      // The map starts with ".", so the first new cell gets the key b. The lookup is made for
      // repeated cells too and at() throws past the end, so a drawing should stay below 61 kinds
      // of cell besides ".".
      const auto [key, isNew] = keys.emplace(cell, kLegendKeys.at(keys.size()));
      if (isNew) legend.Set(std::string(1, key->second), LegendEntry(cell, TeleportExit(rows)));
      marks += key->second;
    }
    grid.Push(marks);
  }
  return level.Set("legend", legend).Set("grid", grid).Dump();
}

std::string DrawnCell(const Slot* slot) {
  if (slot == nullptr) return ".";
  const std::string blocker = slot->block ? slot->block->GetBlockType() : "";
  std::string drawn = slot->chip() != nullptr ? DrawnPiece(*slot->chip()) : "_";
  // A block replaces whatever was drawn, with one mark more than its level, while a branch below
  // is added behind the piece.
  if (blocker == "Block") drawn.assign(slot->block->level + 1, '#');
  if (blocker == "Weed") drawn = "W";
  if (blocker == "Branch") drawn += '/';
  if (slot->jelly) drawn.append(slot->jelly->level, 'j');
  // The last character of the type is the mark, as in "Jam A". A red sweet under a branch, on two
  // layers of jelly and jam A, reads "r/jjA".
  if (slot->jam) drawn += slot->jam->type.back();
  return drawn;
}

// A letter that is not among the six gives -1.
int ColorIndex(char letter) { return static_cast<int>(kColorLetters.find(letter)); }

}  // namespace lollimar
