#include "support/board_fixture.h"

#include <algorithm>
#include <map>
#include <sstream>

#include "board/blockers/blockers.h"
#include "board/blockers/coatings.h"
#include "board/field/field_assistant.h"
#include "board/levels/level.h"
#include "engine/core/time.h"
#include "engine/data/strings.h"
#include "shell/screens/cpanel.h"

namespace lollimar {
namespace {

constexpr std::string_view kColorLetters = "rgbypo";
constexpr std::string_view kLegendKeys =
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
// Longer than the match finder waits, shorter than the shuffle does.
constexpr int kRestSteps = kStepsPerSecond / 2;

const std::map<char, std::string> kPieceMarks{
    {'S', "Stone"},      {'U', "Sugar"},     {'*', "UltraColorBomb"}, {'@', "RainbowHeart"},
    {'!', "SimpleBomb"}, {'+', "CrossBomb"}, {'-', "HLineBomb"},      {'|', "VLineBomb"},
    {'%', "ColorBomb"},  {'&', "Ladybird"}};

std::vector<std::string> Cells(const std::string& row) {
  std::istringstream stream(row);
  return {std::istream_iterator<std::string>(stream), {}};
}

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

Json TeleportExit(const std::vector<std::string>& rows) {
  int y = static_cast<int>(rows.size());
  for (const std::string& row : rows) {
    --y;
    const std::vector<std::string> cells = Cells(row);
    for (int x = 0; x < std::ssize(cells); ++x) {
      if (Contains(cells[x], "t")) return std::vector{x, y};
    }
  }
  return {};
}

std::string LevelText(const std::vector<std::string>& rows, const std::string& members) {
  Json level = Json::Parse(R"({"levelUID": "drawn", "firstStarScore": 1000000,
                               "secondStarScore": 2000000, "thirdStarScore": 3000000})");
  for (const auto& [name, value] : Json::Parse("{" + members + "}").Members()) {
    level.Set(name, value);
  }

  Json legend = Json::NewObject();
  Json grid = Json::NewArray();
  std::map<std::string, char> keys{{".", '.'}};
  for (const std::string& row : rows) {
    std::string marks;
    for (const std::string& cell : Cells(row)) {
      const auto [key, isNew] = keys.emplace(cell, kLegendKeys.at(keys.size()));
      if (isNew) legend.Set(std::string(1, key->second), LegendEntry(cell, TeleportExit(rows)));
      marks += key->second;
    }
    grid.Push(marks);
  }
  return level.Set("legend", legend).Set("grid", grid).Dump();
}

std::string DrawPiece(const Chip& chip) {
  std::string drawn;
  if (chip.IsColored()) {
    const auto& mask = SessionAssistant::main->colorMask;
    drawn = kColorLetters.at(std::ranges::find(mask, chip.id) - mask.begin());
  }
  for (const auto& [mark, type] : kPieceMarks) {
    if (type == chip.chipType) drawn += mark;
  }
  return drawn;
}

std::string DrawCell(const Slot* slot) {
  if (slot == nullptr) return ".";
  const std::string blocker = slot->block ? slot->block->GetBlockType() : "";
  std::string drawn = slot->chip() != nullptr ? DrawPiece(*slot->chip()) : "_";
  if (blocker == "Block") drawn.assign(slot->block->level + 1, '#');
  if (blocker == "Weed") drawn = "W";
  if (blocker == "Branch") drawn += '/';
  if (slot->jelly) drawn.append(slot->jelly->level, 'j');
  if (slot->jam) drawn += slot->jam->type.back();
  return drawn;
}

}  // namespace

void Board::Play(const Drawing& rows, const std::string& members) {
  SetFirstLevel(LevelText(rows, members));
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
  session().EventCounter(false);
  Piece(cell.x, cell.y).DestroyChip();
  Rest();
}

void Board::Rest() {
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

Board::Drawing Board::Rows() const {
  const Field& field = FieldAssistant::main->field;
  Drawing rows;
  for (int y = field.height - 1; y >= 0; --y) {
    std::vector<std::string> cells;
    cells.reserve(field.width);
    for (int x = 0; x < field.width; ++x) cells.push_back(DrawCell(Slot::GetSlot(x, y)));
    rows.push_back(JoinText(cells, " "));
  }
  return rows;
}

int Board::ColorId(char letter) { return session().colorMask.at(kColorLetters.find(letter)); }

}  // namespace lollimar
