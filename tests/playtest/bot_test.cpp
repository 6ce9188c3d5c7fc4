/*
 * Runs the playtest bot over levels and checks its report, then checks the script commands that
 * describe or play a level. The bot writes one line for each game, which BotLines splits so that
 * games can be compared as text. The balancing test designs its own level and reads the detailed
 * report as JSON. The shipped levels are played in groups to find one that never ends.
 */
#include "playtest/bot.h"

#include <gmock/gmock.h>

#include <sstream>

#include "engine/data/strings.h"
#include "support/level_journey.h"

namespace lollimar {
namespace {

using LevelCommands = LevelJourney;

std::vector<std::string> BotLines(std::uint64_t seed, const playtest::BotPlan& plan) {
  std::ostringstream results;
  // EXPECT rather than ASSERT, since a fatal assertion cannot be used in a function that returns a
  // value.
  EXPECT_TRUE(playtest::RunBot({.seed = seed}, plan, results));
  return Split(Trim(results.str()), '\n');
}

TEST(Bot, AGameDependsOnItsSeedLevelAndNumberAlone) {
  const LogCheck log;
  const std::vector<std::string> both = BotLines(7, {.firstLevel = 1, .lastLevel = 2, .games = 2});
  ASSERT_EQ(both.size(), 4);
  EXPECT_NE(both[0], both[1]);
  // The lines run level by level, so entries 2 and 3 are the games of level 2. They must come out
  // the same when level 1 was not played first.
  EXPECT_THAT(BotLines(7, {.firstLevel = 2, .lastLevel = 2, .games = 2}),
              testing::ElementsAre(both[2], both[3]));
  EXPECT_NE(BotLines(8, {.firstLevel = 1, .lastLevel = 1}).front(), both[0]);
}

using Balancing = LevelJourney;

TEST_F(Balancing, OvertimeDoublesTheLimitAndDetailsTellWhatWasUsed) {
  const auto play = [this](bool overtime) {
    std::ostringstream line;
    playtest::RunBot(setup, {.lastLevel = 1, .details = true, .overtime = overtime}, line);
    return Json::Parse(line.str());
  };
  // Two matches, a move each.
  Design({"r r g r", ". . . .", "b b y b"},
         R"("limit": 1, "firstStarScore": 1, "target": "Color",
            "countOfEachTargetCount": [3, 0, 3])");
  // The target needs three reds and three blues, which one move cannot bring. Overtime turns the
  // limit of 1 into 2, enough for both matches at 9 points each.
  EXPECT_FALSE(play(false)["target_met"].AsBool());

  const Json game = play(true);
  EXPECT_TRUE(game["target_met"].AsBool());
  EXPECT_EQ(game["limit_used"].AsInt(), 2);
  EXPECT_EQ(game["play_score"].AsInt(), 18);
}

// A level can load and still never come to rest, or never end. The parameter is an area's first.
using ShippedLevels = testing::TestWithParam<int>;
constexpr int kLevelsPerArea = 20;

TEST_P(ShippedLevels, PlayToAnEnd) {
  const LogCheck log;
  BotLines(1, {.firstLevel = GetParam(), .lastLevel = GetParam() + kLevelsPerArea - 1});
}

// The end of the range is left out, so the areas start at 1, 21, 41, 61 and 81 and together cover
// levels 1 to 100.
INSTANTIATE_TEST_SUITE_P(Areas, ShippedLevels, testing::Range(1, 100, kLevelsPerArea));

TEST_F(LevelCommands, StateDescribesTheLevelAndItsCells) {
  Play({"rj # r! ."}, R"("target": "Jelly")");
  const Json state = Do("state");
  EXPECT_EQ(state["moves"].AsInt(), 10);
  std::vector<std::string> bottomRow;
  for (Json cell : state["cells"].Items()) {
    EXPECT_EQ(cell.Has("color"), cell.Has("chip"));
    // The colour number is overwritten with 0 to keep it out of the comparison. The gap at column
    // 3 has no entry at all.
    if (cell["y"].AsInt() == 0) bottomRow.push_back(cell.Set("color", 0).Dump());
  }
  EXPECT_THAT(
      bottomRow,
      testing::UnorderedElementsAre(
          R"({"x":0,"y":0,"chip":"SimpleChip","color":0,"block":null,"jelly":1,"jam":null})",
          R"({"x":1,"y":0,"chip":null,"color":0,"block":"Block","jelly":0,"jam":null})",
          R"({"x":2,"y":0,"chip":"SimpleBomb","color":0,"block":null,"jelly":0,"jam":null})"));
  EXPECT_THROW(Do("swipe 3 0 Left"), playtest::Failure);
}

TEST_F(LevelCommands, ThoseThatNeedALevelFailOnTheMap) {
  Start();
  for (const char* command : {"autoplay", "pick 0 0", "level 9999"}) {
    EXPECT_THROW(Do(command), playtest::Failure) << command;
  }
  EXPECT_FALSE(Do("state").Has("cells"));
}

}  // namespace
}  // namespace lollimar
