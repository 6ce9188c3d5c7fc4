// What a match earns, and the tables that say so.
#include <gmock/gmock.h>

#include "engine/data/json.h"
#include "scene/board/powerup_tables.h"
#include "support/blast_fixture.h"

namespace lollimar {
namespace {

class Earning : public Blast {
 protected:
  // Moves a red sweet into (2, 2) from the side that `reds` leave free, and answers what is there.
  std::string Earned(const std::vector<int2>& reds, Side from, const std::string& members = {}) {
    // The red starts one cell away on the side named by from and is moved back the opposite way.
    // That side must not be among the reds, or the move would pull a piece out of the shape.
    constexpr int2 kCell{2, 2};
    Marks marks{{kCell + from, "r"}};
    for (const int2 red : reds) marks[red] = "r";
    PlayStill(Filled(5, 5, marks), members);
    Move(kCell + from, Utils::MirrorSide(from));
    return Cell(2, 2).chip() != nullptr ? Piece(2, 2).chipType : "";
  }
};

TEST_F(Earning, EachShapeEarnsItsPowerupWhereTheSwappedPieceLands) {
  const struct {
    const char* type;
    std::vector<int2> reds;
    Side from;
  } cases[] = {
      {"", {{1, 2}, {3, 2}}, Side::Bottom},
      {"HLineBomb", {{0, 2}, {1, 2}, {3, 2}}, Side::Bottom},
      {"VLineBomb", {{2, 0}, {2, 1}, {2, 3}}, Side::Left},
      {"Ladybird", {{1, 2}, {1, 3}, {2, 3}}, Side::Right},
      {"SimpleBomb", {{1, 2}, {3, 2}, {2, 3}, {2, 4}}, Side::Bottom},
      {"CrossBomb", {{0, 2}, {1, 2}, {3, 2}, {2, 3}, {2, 4}}, Side::Bottom},
      {"ColorBomb", {{0, 2}, {1, 2}, {3, 2}, {4, 2}}, Side::Bottom},
      {"UltraColorBomb", {{2, 0}, {2, 1}, {2, 3}, {2, 4}}, Side::Left},
      {"RainbowHeart", {{0, 2}, {1, 2}, {3, 2}, {4, 2}, {2, 3}, {2, 4}}, Side::Bottom},
  };
  // Direction matters for straight runs: four across give HLineBomb and four upright VLineBomb,
  // five across ColorBomb and five upright UltraColorBomb. Squares are allowed throughout, which
  // must not change what the larger shapes earn.
  for (const auto& [type, reds, from] : cases) {
    EXPECT_EQ(Earned(reds, from, R"("allowSquareMatch": true)"), type);
  }
}

TEST_F(Earning, ALockedPowerupGivesWayToTheNextRuleThatFits) {
  const std::vector<int2> five{{0, 2}, {1, 2}, {3, 2}, {4, 2}};
  // The stray spaces in the list must not keep a lock from working. With ColorBomb locked, five
  // across fall back to the rule for four, and the new bomb keeps the red of the match.
  EXPECT_EQ(Earned(five, Side::Bottom, R"("chipLock": "Ladybird , ColorBomb ")"), "HLineBomb");
  EXPECT_EQ(Piece(2, 2).id, ColorId('r'));
  EXPECT_EQ(Earned(five, Side::Bottom, R"("chipLock": "UltraColorBomb")"), "ColorBomb");
}

TEST_F(Earning, AMatchOfNothingButPowerupsEarnsNone) {
  PlayStill({"r| r| g r|", "b y r| p"});
  Move({2, 0}, Side::Top);
  // Four upright lines match and clear both rows, 4 * 2 = 8 holes. A power-up earned by the run of
  // four would fill one of them.
  EXPECT_EQ(HoleCount(), 8);
}

TEST_F(Earning, APieceJustFreedFromItsBranchGivesWayThoughALineBlastHoldsIt) {
  PlayStill({"r/ r- g r-", "b y r- p"});
  Move({2, 0}, Side::Top);
  // The new bomb stands at column 0 and not where the moved piece landed, because the red from the
  // branch is the one plain sweet in the match.
  EXPECT_EQ(Rows().front(), "r- _ _ _");
  EXPECT_EQ(session().watchdogFirings, 0);
}

TEST(PowerupTables, AFaultyEntryIsNamed) {
  const auto pieces =
      ReadPieces(Json::Parse(R"([{"name": "Ladybird", "contentName": "Ladybird"}])"));
  const auto naming = [](const char* place) {
    return testing::ThrowsMessage<DataError>(testing::HasSubstr(place));
  };
  const Json rules = Json::Parse(R"([{"chip": "Ladybird"}, {"chip": "Beetle"}])", "rules.json");
  EXPECT_THAT([&] { ReadPowerupRules(rules, pieces); }, naming("rules.json: [1].chip"));

  // Ladybird is the sole piece these tables know. Each entry is wrapped in a list of one, so the
  // reported place starts with [0].
  for (const auto& [entry, place] : std::map<std::string, const char*>{
           {R"("pair": ["Ladybird", "Beetle"], "function": "LadybirdsMix")", "[0].pair[1]"},
           {R"("pair": ["Ladybird"], "function": "LadybirdsMix")", "[0].pair"},
           {R"("pair": ["Ladybird", "Ladybird"], "function": "BeetleMix")", "[0].function"},
           {R"("pair": ["Ladybird", "Ladybird"], "function": "ColorMix")", "[0].function"}}) {
    const Json mixes = Json::Parse("[{" + entry + "}]");
    EXPECT_THAT([&] { ReadMixes(mixes, pieces); }, naming(place));
  }
}

}  // namespace
}  // namespace lollimar
