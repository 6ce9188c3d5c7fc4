/*
 * Turns JSON level files into LevelProfile records, checking each value as it is read. ReadLevels
 * lists and sorts the files and passes each to ReadLevel, which reads the plain members, then the
 * goal, the walls, the legend and last the grid that uses the legend. Fields start from the
 * defaults in LevelProfile and SlotSettings. The readers rely on Expected to throw: several go on
 * to use a value that would be invalid if it returned.
 */
#include "board/levels/level_file.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <map>

#include "board/blockers/blockers.h"
#include "board/blockers/coatings.h"
#include "engine/data/json.h"

namespace lollimar {
namespace {

// Reserved for gaps in the grid, so ReadLegend refuses it as a key.
constexpr char kNoCell = '.';
// The order must follow the Side values from Top on, because ReadEnum turns a place in this list
// into a value.
constexpr std::array<std::string_view, 4> kGravityNames{"Top", "Bottom", "Right", "Left"};

// The names are those of consecutive values, starting at `first`.
template <class Enum>
void ReadEnum(const Json& value, std::span<const std::string_view> names, Enum first, Enum& field) {
  // "Bottom" has index 1, and with Side::Top as 1 the sum is 2, which is Side::Bottom. A null
  // value keeps the default.
  if (!value.IsNull()) field = static_cast<Enum>(static_cast<int>(first) + value.AsIndexIn(names));
}

// An empty name is accepted and means that there is none.
void ReadName(const Json& value, const std::set<std::string>& known, std::string& field) {
  if (value.IsNull()) return;
  field = value.AsString();
  if (!field.empty() && !known.contains(field)) {
    value.Expected(fmt::format("one of {}", fmt::join(known, ", ")));
  }
}

// The largest int doubles as "no upper bound", which also shortens the message in ReadInRange.
constexpr std::int64_t kNoMost = std::numeric_limits<int>::max();

// The default is held to the bounds too, since a bound may come from another member.
void ReadInRange(const Json& owner, std::string_view member, std::int64_t least, std::int64_t most,
                 int& field) {
  owner.Read(member, field);
  if (field >= least && field <= most) return;
  owner[member].Expected(most == kNoMost ? fmt::format("a number of at least {}", least)
                                         : fmt::format("a number from {} to {}", least, most));
}

void ReadAtLeast(const Json& owner, std::string_view member, std::int64_t least, int& field) {
  ReadInRange(owner, member, least, kNoMost, field);
}

int2 ReadPosition(const Json& value) {
  const std::vector<Json> items = value.Items();
  if (items.size() != 2) value.Expected("a position [x, y]");
  return {items[0].AsInt(), items[1].AsInt()};
}

std::vector<int2> ReadPositions(const Json& list) {
  std::vector<int2> positions;
  for (const Json& item : list.Items()) positions.push_back(ReadPosition(item));
  return positions;
}

SlotSettings ReadCell(const Json& entry, const LevelVocabulary& vocabulary) {
  entry.AllowOnly({"gravity", "generator", "teleport", "chip", "color_id", "jelly_level", "jam",
                   "block_type", "block_level", "tags"});
  SlotSettings cell;
  ReadEnum(entry["gravity"], kGravityNames, Side::Top, cell.gravity);
  entry.Read("generator", cell.generator);
  // ReadPosition insists on two numbers, so it is called only when the member is there. Otherwise
  // the teleport stays int2::Null.
  if (entry.Has("teleport")) cell.teleport = ReadPosition(entry["teleport"]);
  ReadName(entry["chip"], vocabulary.pieces, cell.chip);
  // The range has kColorCount + 1 values, since 0 stands for a random colour.
  ReadInRange(entry, "color_id", 0, kColorCount, cell.color_id);
  ReadAtLeast(entry, "jelly_level", 0, cell.jelly_level);
  ReadName(entry["jam"], {std::string(Jam::kTypeA), std::string(Jam::kTypeB)}, cell.jam);
  ReadName(entry["block_type"], vocabulary.blockers, cell.block_type);
  // Block levels count from 0, so the highest is one below their number.
  ReadInRange(entry, "block_level", 0, Block::kLevels - 1, cell.block_level);
  entry.Read("tags", cell.tags);
  return cell;
}

std::map<char, SlotSettings> ReadLegend(const Json& legend, const LevelVocabulary& vocabulary) {
  std::map<char, SlotSettings> cells;
  for (const auto& [key, entry] : legend.Members()) {
    // The size is in bytes, so a character that UTF-8 writes in several bytes is refused too.
    if (key.size() != 1 || key[0] == kNoCell) entry.Expected("a key of one character, not '.'");
    cells[key[0]] = ReadCell(entry, vocabulary);
  }
  return cells;
}

// Takes the level's size from the number of rows and the length of the first one, then adds a slot
// for each mark other than '.'.
void ReadGrid(const Json& grid, const std::map<char, SlotSettings>& legend, LevelProfile& level) {
  constexpr int kMax = LevelProfile::maxSize;
  const std::vector<Json> rows = grid.Items();
  level.height = static_cast<int>(rows.size());
  // This check must come before rows[0] is read, as there may be no rows.
  if (level.height < 1 || level.height > kMax) grid.Expected(fmt::format("1 to {} rows", kMax));
  level.width = static_cast<int>(rows[0].AsString().size());
  if (level.width > kMax) rows[0].Expected(fmt::format("at most {} cells", kMax));

  for (int y = 0; y < level.height; ++y) {
    // Rows are written from the top down while y grows upwards: with 3 rows, y = 0 reads rows[2].
    const Json& row = rows[level.height - 1 - y];
    const std::string marks = row.AsString();
    if (std::ssize(marks) != level.width) {
      row.Expected(fmt::format("{} cells, like the first row", level.width));
    }
    for (int x = 0; x < level.width; ++x) {
      if (marks[x] == kNoCell) continue;
      const auto cell = legend.find(marks[x]);
      if (cell == legend.end()) row.Expected(fmt::format("a legend entry for '{}'", marks[x]));
      // Each cell gets its own copy of the legend entry, so setting the position leaves the legend
      // as it was.
      level.slots.emplace_back(cell->second).position = int2(x, y);
    }
  }
  // This also catches a grid of empty rows, which passes the width checks with a width of 0.
  if (level.slots.empty()) grid.Expected("at least one cell");
}

// The order matters: the limitation sets the least limit, and each star score sets the least value
// of the next.
void ReadGoal(const Json& file, LevelProfile& level) {
  ReadEnum(file["target"], kFieldTargetNames, FieldTarget::None, level.target);
  ReadEnum(file["limitation"], kLimitationNames, Limitation::Moves, level.limitation);
  // Only a level without a defined limitation may have a limit of 0.
  ReadAtLeast(file, "limit", level.limitation == Limitation::Undefined ? 0 : 1, level.limit);
  ReadAtLeast(file, "firstStarScore", 1, level.firstStarScore);
  // 1LL makes the sum 64 bits wide, so the largest int does not overflow. With a first score of
  // 500 and no second, the default of 200 is refused, as at least 501 is needed.
  ReadAtLeast(file, "secondStarScore", level.firstStarScore + 1LL, level.secondStarScore);
  ReadAtLeast(file, "thirdStarScore", level.secondStarScore + 1LL, level.thirdStarScore);
  ReadAtLeast(file, "targetSugarDropsCount", 0, level.targetSugarDropsCount);
  file.Read("targetColorCount", level.targetColorCount);

  std::vector<int> counts;
  file.Read("countOfEachTargetCount", counts);
  // Checked before SetTargetCount, whose at() would throw an error that names neither file nor
  // member. Colours beyond a shorter list keep a count of 0.
  if (counts.size() > kColorCount) file["countOfEachTargetCount"].Expected("at most 6 counts");
  for (int color = 0; color < std::ssize(counts); ++color) {
    if (counts[color] < 0) file["countOfEachTargetCount"].Expected("no count below 0");
    level.SetTargetCount(color, counts[color]);
  }
}

std::vector<std::filesystem::path> LevelFiles(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  std::error_code unreadable;
  // With the error code, a folder that cannot be opened gives an empty listing instead of an
  // exception, and so ends in the DataError below.
  for (const auto& entry : std::filesystem::directory_iterator(folder, unreadable)) {
    if (entry.path().extension() == ".json") files.push_back(entry.path());
  }
  if (files.empty()) throw DataError(folder.string() + ": expected a folder of level files");
  // Directory order is unspecified, and sorting fixes it. Names compare as text, so "10.json"
  // comes before "2.json".
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace

LevelVocabulary ReadVocabulary(const Json& pieces) {
  // Blocker names are fixed here, while piece names come from the catalogue.
  LevelVocabulary vocabulary{.blockers = {"Block", "Branch", "Weed"}};
  for (const Json& piece : pieces.Items()) vocabulary.pieces.insert(piece["name"].AsString());
  return vocabulary;
}

LevelProfile ReadLevel(const Json& file, const LevelVocabulary& vocabulary) {
  // clang-format off
  file.AllowOnly({"levelUID", "levelID", "soundtrack", "chipLock", "allowSquareMatch", "colorCount",
                  "stonePortion", "ai_difficult", "target", "limitation", "limit", "firstStarScore",
                  "secondStarScore", "thirdStarScore", "targetSugarDropsCount", "targetColorCount",
                  "countOfEachTargetCount", "wall_vertical", "wall_horizontal", "legend", "grid"});
  // clang-format on
  LevelProfile level;
  file.Read("levelUID", level.levelUID);
  file.Read("levelID", level.levelID);
  file.Read("soundtrack", level.soundtrack);
  file.Read("chipLock", level.chipLock);
  file.Read("allowSquareMatch", level.allowSquareMatch);
  file.Read("ai_difficult", level.ai_difficult);
  ReadInRange(file, "colorCount", 1, kColorCount, level.colorCount);
  file.Read("stonePortion", level.stonePortion);
  if (level.stonePortion < 0 || level.stonePortion > 1) {
    file["stonePortion"].Expected("a number from 0 to 1");
  }
  ReadGoal(file, level);
  level.wall_vertical = ReadPositions(file["wall_vertical"]);
  level.wall_horizontal = ReadPositions(file["wall_horizontal"]);
  // The whole legend is read before the grid, so an entry that no cell uses is checked as well.
  ReadGrid(file["grid"], ReadLegend(file["legend"], vocabulary), level);
  return level;
}

// The folder's first file is read and checked even when `firstLevel` replaces it, and its id still
// counts as taken. There is always a front element to replace, since LevelFiles throws when it
// finds no files.
std::vector<LevelProfile> ReadLevels(const std::filesystem::path& folder,
                                     const std::filesystem::path& firstLevel,
                                     const LevelVocabulary& vocabulary) {
  std::vector<LevelProfile> levels;
  std::set<std::string> uids;
  for (const std::filesystem::path& path : LevelFiles(folder)) {
    const Json file = Json::Load(path);
    // The reference holds only until the next emplace_back, so it is used within this pass.
    const std::string& uid = levels.emplace_back(ReadLevel(file, vocabulary)).levelUID;
    if (!uids.insert(uid).second) file["levelUID"].Expected("an id that no other level has");
  }
  // The stand-in is not held to a unique id: it is often one of the folder's own files.
  if (!firstLevel.empty()) levels.front() = ReadLevel(Json::Load(firstLevel), vocabulary);
  return levels;
}

}  // namespace lollimar
