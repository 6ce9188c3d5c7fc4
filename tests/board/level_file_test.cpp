/*
 * Feeds small levels to the reader and checks both what it makes of them and how it refuses them.
 * LevelWith starts from a sound level and replaces the named members, so a refusal can be put down
 * to the member under test. ReadLevel handles one file against a vocabulary of known names, and
 * ReadLevels handles a folder, where order and unique ids matter as well.
 */
#include "board/levels/level_file.h"

#include <gmock/gmock.h>

#include <fstream>

#include "engine/data/json.h"
#include "playtest/temporary_folder.h"

namespace lollimar {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Chip names come first, then block names. A name in neither list is refused, as "Toffee" and
// "Wall" are below.
const LevelVocabulary kVocabulary{{"SimpleChip", "Stone"}, {"Block"}};

// A sound level with some members replaced.
Json LevelWith(const std::string& members) {
  Json level = Json::Parse(R"({"legend": {"o": {"chip": "SimpleChip"}}, "grid": ["oo"]})");
  // Set replaces a whole member, so a case that gives its own "legend" loses the default one and
  // has to define the marks its grid uses.
  for (const auto& [name, value] : Json::Parse("{" + members + "}").Members()) {
    level.Set(name, value);
  }
  // Parsing the text again under a file name is what lets the errors name 007.json.
  return Json::Parse(level.Dump(), "007.json");
}

TEST(LevelFile, DrawsItsCellsFromTheBottomLeft) {
  // The file lists the top row first, while y counts from the bottom: "#" in the second row is at
  // (1, 0) and "v" in the first at (2, 1). A dot makes no slot, so six places give two slots, the
  // bottom row's first.
  const LevelProfile level = ReadLevel(LevelWith(R"(
      "target": "SugarDrop", "limitation": "Time", "countOfEachTargetCount": [3, 4],
      "wall_vertical": [[1, 0]],
      "legend": {"v": {"generator": true, "gravity": "Left", "teleport": [1, 0]},
                 "#": {"block_type": "Block", "block_level": 2, "tags": ["SugarDrop"]}},
      "grid": ["..v",
               ".#."])"),
                                       kVocabulary);

  EXPECT_EQ(int2(level.width, level.height), int2(3, 2));
  EXPECT_EQ(level.target, FieldTarget::SugarDrop);
  EXPECT_EQ(level.limitation, Limitation::Time);
  // A list shorter than the six colours is filled up with zeros.
  EXPECT_THAT(level.countOfEachTargetCount, testing::ElementsAre(3, 4, 0, 0, 0, 0));
  EXPECT_EQ(level.wall_vertical, std::vector{int2(1, 0)});
  ASSERT_EQ(level.slots.size(), 2U);
  const SlotSettings& block = level.slots[0];
  EXPECT_EQ(block.position, int2(1, 0));
  EXPECT_EQ(block.teleport, int2::Null);
  EXPECT_TRUE(block.IsSugarExit());
  const SlotSettings& generator = level.slots[1];
  EXPECT_EQ(generator.position, int2(2, 1));
  EXPECT_EQ(generator.gravity, Side::Left);
  EXPECT_EQ(generator.teleport, int2(1, 0));
}

TEST(LevelFile, TakesEachRangeToItsEnd) {
  const LevelProfile level = ReadLevel(LevelWith(R"(
      "target": "Jelly",
      "legend": {"j": {"chip": "SimpleChip", "color_id": 6, "jelly_level": 5},
                 "#": {"block_type": "Block", "block_level": 2}},
      "grid": ["j#"])"),
                                       kVocabulary);

  // The largest values allowed. The refusals below begin one step further for the colour and the
  // block level.
  ASSERT_EQ(level.slots.size(), 2U);
  EXPECT_EQ(level.slots[0].color_id, 6);
  EXPECT_EQ(level.slots[0].jelly_level, 5);
  EXPECT_EQ(level.slots[1].block_level, 2);
}

TEST(LevelFile, IsRefusedByFileAndMember) {
  // Each case pairs the replaced members with the path or message that the error must contain. The
  // grids are refused for being 13 wide, 13 high, uneven, using a mark without a legend, having no
  // cell, and being null. A star score is held against the one before it and the later member is
  // blamed, so a firstStarScore of 200 is reported as secondStarScore. An unknown member such as
  // "limmit" is an error rather than ignored.
  const std::pair<const char*, const char*> cases[] = {
      {R"("grid": ["ooooooooooooo"])", "grid"},
      {R"("grid": ["o","o","o","o","o","o","o","o","o","o","o","o","o"])", "grid"},
      {R"("grid": ["oo", "o"])", "grid"},
      {R"("grid": ["ox"])", "grid"},
      {R"("grid": [".."])", "grid"},
      {R"("grid": null)", "grid"},
      {R"("legend": {"o": {"chip": "Toffee"}})", "legend.o.chip"},
      {R"("legend": {"o": {"block_type": "Wall"}})", "legend.o.block_type"},
      {R"("legend": {"o": {"block_level": -1}})", "legend.o.block_level"},
      {R"("legend": {"o": {"teleport": [1]}})", "legend.o.teleport"},
      {R"("legend": {"o": {"color_id": -1}})", "legend.o.color_id: expected a number from 0 to 6"},
      {R"("legend": {"o": {"color_id": 7}})", "legend.o.color_id: expected a number from 0 to 6"},
      {R"("legend": {"o": {"jelly_level": -1}})", "legend.o.jelly_level"},
      {R"("legend": {"o": {"block_type": "Block", "block_level": 3}})",
       "legend.o.block_level: expected a number from 0 to 2"},
      {R"("colorCount": 0)", "colorCount"},
      {R"("colorCount": 7)", "colorCount"},
      {R"("firstStarScore": 0)", "firstStarScore"},
      {R"("firstStarScore": 200)", "secondStarScore"},
      {R"("thirdStarScore": 200)", "thirdStarScore"},
      {R"("countOfEachTargetCount": [1, 1, 1, 1, 1, 1, 1])", "countOfEachTargetCount"},
      {R"("limmit": 5)", "limmit"},
  };
  for (const auto& [members, culprit] : cases) {
    const Json file = LevelWith(members);
    // Both parts are needed: the file tells which level is wrong, the path tells where in it.
    EXPECT_THAT([&] { ReadLevel(file, kVocabulary); },
                ThrowsMessage<DataError>(AllOf(HasSubstr("007.json"), HasSubstr(culprit))))
        << members;
  }
}

TEST(LevelFile, NeedsAnIdOfItsOwnUnlessItStandsInForTheFirst) {
  const playtest::TemporaryFolder folder;
  const auto write = [&](const char* name, const std::string& uid) {
    // The stream is a temporary, so the file is closed and complete when this statement ends.
    std::ofstream(folder.path() / name) << LevelWith(R"("levelUID": ")" + uid + '"').Dump();
  };
  // Written in reverse, so that coming first must be due to the file name and not to the order of
  // creation.
  write("002.json", "second");
  write("001.json", "first");
  EXPECT_EQ(ReadLevels(folder.path(), {}, kVocabulary).front().levelUID, "first");
  // The second argument puts 002.json in first place although the same file also lies in the
  // folder, and its repeated id is accepted.
  EXPECT_EQ(ReadLevels(folder.path(), folder.path() / "002.json", kVocabulary).front().levelUID,
            "second");

  // Here two different files share "first", and the later one is blamed.
  write("003.json", "first");
  EXPECT_THAT([&] { ReadLevels(folder.path(), {}, kVocabulary); },
              ThrowsMessage<DataError>(HasSubstr("003.json: levelUID")));
}

}  // namespace
}  // namespace lollimar
