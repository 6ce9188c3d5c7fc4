// The version numbers and the progression record, in the forms that a server depends on.
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/data/json.h"
#include "server/srv_manager.h"
#include "support/bare_scene.h"

namespace lollimar {
namespace {

using ServerRecords = BareScene;

TEST_F(ServerRecords, TheVersionHasThreeNumbers) {
  // The full form weighs the first three numbers by 100, 10 and 1, so 2.10.4 gives 200 + 100 + 4 =
  // 304 and 1.2.15 gives 135. A fourth number adds tenths, as in 123.4, and the registered form is
  // ten times the full one. The brief form follows another rule: 2.10.4 gives 2104, and a fourth
  // number does not change it.
  const struct {
    const char* text;
    int brief;
    float full;
    int registered;
  } cases[] = {{"1.2.3", 123, 123, 1230},
               {"1.2.15", 129, 135, 1350},
               {"2.10.4", 2104, 304, 3040},
               {"1.2.3.4", 123, 123.4F, 1234}};
  for (const auto& c : cases) {
    device.given.appVersion = c.text;
    EXPECT_EQ(SrvManager::AppVersionShort(), c.brief);
    EXPECT_EQ(SrvManager::AppVersionFull(), c.full);
    EXPECT_EQ(SrvManager::AppVersionFullInt(), c.registered);
  }
}

TEST_F(ServerRecords, AWinKeepsEachBestAndALossTheWorst) {
  device.given.appVersion = "1.2.15";
  RootPlayerProgression record;
  // Adds one result to the shared record and describes its first entry, so each expectation below
  // builds on the calls before it and their order matters.
  const auto after = [&](const char* design, bool win, int steps, int seconds, int score) {
    record.AddResult({.win = win,
                      .levelUID = design,
                      .level = 7,
                      .limitation = "m",
                      .steps = steps,
                      .timeElapsed = seconds,
                      .score = score,
                      .scoreReachedBeforeAutoDestruction = score,
                      .autoDestructionTime = win ? 3 : -1});
    const PlayerProgression& e = record.PlayerProgression.at(0);
    return fmt::format("{} {}s score {} won {}/{} bonus {} v{}", e.steps, e.timeElapsed, e.score,
                       e.win, e.played, e.autoDestructionTime, e.version);
  };
  EXPECT_EQ(after("a", true, 14, 40, 1000), "m14 40s score 1000 won 1/1 bonus -1 v121");
  // The loss puts in its higher steps and time, 20 and 55, but the score of 1000 and the win stay;
  // only the number of plays grows.
  EXPECT_EQ(after("a", false, 20, 55, 0), "m20 55s score 1000 won 1/2 bonus -1 v129");
  // The next win replaces the figures of the loss with its own 12 and 35, while its 900 points do
  // not displace the 1000.
  EXPECT_EQ(after("a", true, 12, 35, 900), "m12 35s score 1000 won 2/3 bonus 3 v129");
  // Another design gets an entry of its own, and that entry is found in first place.
  EXPECT_EQ(after("b", true, 30, 90, 200), "m30 90s score 200 won 1/1 bonus 3 v129");
}

TEST_F(ServerRecords, TheProgressionIsWrittenInOrderAndReadBack) {
  device.given.appVersion = "1.2.3";
  // Fields missing from the input get these defaults, 50 coins among them. Comparing the whole
  // text also fixes the order of the keys.
  EXPECT_EQ(RootPlayerProgression::FromJson(Json::Parse("{}")).ToJson().Dump(),
            R"({"gameLevel":0,"gameScore":0,"gamePlayingTime":0,"remainingCoins":0,"rated":"",)"
            R"("ratedVersion":0,"gameDateTime":"0001-01-01T00:00:00","gameLives":0,"gameCoins":50,)"
            R"("PlayerProgression":[],"PurchasedItems":[]})");

  RootPlayerProgression record;
  record.AddPurchase("spoon", 3, "x3", "Store");
  clock.Advance(9.25);
  // Joins the earlier purchase of the same item: 3 + 9 = 12, with both packages and both pages
  // listed in order.
  record.AddPurchase("spoon", 9, "x9", "Wheel");
  record.AddResult({.win = true,
                    .levelUID = "a",
                    .level = 7,
                    .limitation = "t",
                    .usedBoosters = {{"spoon", 2}}});
  const Json json = record.ToJson();
  EXPECT_EQ(json["gameDateTime"].AsString(), "2025-03-05T12:00:09.25Z");
  // Goes through reading and writing once more, so a field that either side loses shows up below.
  const Json again = RootPlayerProgression::FromJson(json).ToJson();
  EXPECT_EQ(again["PlayerProgression"].Dump(),
            R"([{"levelUID":"a","level":7,"steps":"t0","timeElapsed":0,"score":0,)"
            R"("scoreReachedBeforeAutoDestruction":0,"stars":0,"win":1,"played":1,)"
            R"("autoDestructionTime":-1,"version":123,"date":"2025-03-05T12:00:09",)"
            R"("usedBoosters":[{"boosterName":"spoon","value":2}]}])");
  EXPECT_EQ(again["PurchasedItems"].Dump(),
            R"([{"itemName":"spoon","numberOfPurchasedItems":12,"latestPurchaseVersion":123,)"
            R"("latestPurchaseDate":"2025-03-05T12:00:00Z","packages":["x3","x9"],)"
            R"("originPageOfPurchase":["Store","Wheel"]}])");
}

}  // namespace
}  // namespace lollimar
