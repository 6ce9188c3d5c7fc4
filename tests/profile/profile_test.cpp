/*
 * Tests the player's saved profile in a bare scene: inventory, lives, scores, stars, played levels
 * and the merging of server replies. A test puts raw preference values on a disk held in memory,
 * launches, acts through the manager or through events, and reads the result back from the
 * profile, the preferences or the disk. Launch builds a new scene and new preferences from that
 * disk, so a second Launch shows what was really saved. A change needs a Step before it can be
 * counted on to be there.
 */
#include <limits>

#include "board/levels/level.h"
#include "engine/data/json.h"
#include "engine/services/preferences.h"
#include "engine/ui/graphics.h"
#include "events/events_mngr.h"
#include "profile/item_counter.h"
#include "profile/prefs_mngr.h"
#include "profile/profile_assistant.h"
#include "profile/stored_forms.h"
#include "shell/startup/project_parameters.h"
#include "support/bare_scene.h"

namespace lollimar {
namespace {

using namespace std::chrono_literals;

// A profile in a game of three levels, whose stars lie above 100, 200 and 300 points.
class Profile : public BareScene {
 protected:
  // Starts from what has reached the disk, as after a crash.
  void Launch() {
    // The old scene goes first, so none of its objects is still alive when the preferences are
    // replaced.
    scene.reset();
    services.Provide<Preferences>(std::make_shared<Preferences>(disk));
    NewScene();
    // Fixed identifiers, because server records name a level by number and identifier, and the
    // merge test needs some that match and one that does not.
    for (const int number : {1, 2, 3})
      (*Level::all)[number].levelUID = "L" + std::to_string(number);
    // The first start goods are set while the scene loads, before the first step runs. The grant
    // test below relies on these amounts.
    scene->Load([this] {
      Make<ProjectParameters>();
      Make<ProfileAssistant>().firstStartInventory = "spoon:3;hand:2";
    });
    Step();
  }
  // Replaces the whole disk, so keys from an earlier launch in the same test are gone and the
  // cases of a loop don't affect one another.
  void LaunchWith(const platform::PreferenceValues& saved) {
    disk.values = saved;
    Launch();
  }
  // A negative untilNext puts the due time in the past, as after time spent away from the game.
  void LaunchWithLives(int lives, std::chrono::minutes untilNext) {
    LaunchWith({{"Profile_inventory", "live:" + std::to_string(lives)},
                {"Profile_next_life_time",
                 stored::PackDate(UtcNow() + untilNext, stored::DateKind::Local)}});
  }
  // The step after the merge brings its result to the disk, where a later Launch can find it.
  void Merge(const std::string& reply) {
    ProfileAssistant::UpdateLocalUserDataFromServerResult(reply);
    Step();
  }

  // Looked up at each call because Launch replaces the manager. A reference kept across a Launch
  // would point to the old one.
  static ProfileAssistant& manager() { return *ProfileAssistant::main; }
  static UserProfile& profile() { return *manager().local_profile; }
  // Goods come out in order of name, whatever their order in the save: "live:12;spoon:9;hand:1"
  // reads back as "hand:1;live:12;spoon:9". Expected texts have to follow that order.
  static std::string Goods() { return stored::WritePairs(profile().inventory); }
  // Rounds to the nearest minute, so the moments a test itself takes do not change the answer.
  static int MinutesToNextLife() {
    return RoundToInt(ToSeconds(profile().next_life_time() - UtcNow()) / 60);
  }
};

UserLevel Result(int level, int score, bool won) {
  UserLevel result;
  result.Level = level;
  result.Score = score;
  result.Won = won;
  return result;
}

// The saved level -3 is raised to 1. The values that are missing get their defaults: five lives, a
// full 30 minutes on the timer, and a daily reward date long past, in local time.
TEST_F(Profile, ANewPlayerStartsOnLevelOneWithFullLives) {
  LaunchWith({{"Profile_current_level", -3}});
  EXPECT_EQ(profile().current_level, 1);
  EXPECT_EQ(Goods(), "live:5");
  EXPECT_EQ(MinutesToNextLife(), 30);
  EXPECT_EQ(InLocalZone(profile().daily_raward), (CivilTime{1971, 1, 1, 10}));
}

TEST_F(Profile, EveryChangeIsOnTheDiskAtTheEndOfItsStep) {
  const std::function<void()> changes[] = {
      [] { manager().AddToBalance(10); },
      [] { manager().AddToGift(3); },
      [] { manager().ConsumeCoins(5); },
      [] { manager().ConsumeAsset("live", 1); },
      [] { EventsMngr::SendOnLevelPlayed(6, 1); },
      [] { EventsMngr::SendOnUserFBLogin(true, "77"); },
      [] { manager().UpdateUserPlayedLevels(Result(1, 250, true)); },
  };
  // Joins the parts of the profile that the changes above touch, as text. A change that touches
  // something else needs its part added here, or the check that it did anything fails.
  const auto state = [] {
    return Goods() + profile().facebookID + std::to_string(manager().UserPlayedLevels().size());
  };
  Launch();
  for (const auto& change : changes) {
    const std::string before = state();
    change();
    const std::string after = state();
    Step();
    // Throws away what is in memory, so the state compared below can only come from the disk.
    Launch();
    // Guards against a change that does nothing, which would pass the comparison after it for no
    // reason.
    EXPECT_NE(after, before);
    EXPECT_EQ(state(), after);
  }
}

// Each value is damaged in its own way: a word for a date, a pair without a number, a pair with an
// empty one, a JSON list cut short. The sound pairs beside them survive, coin:9 and 1:250, and the
// lives that the inventory does not name start at five.
TEST_F(Profile, DamagedValuesCostOnlyThemselves) {
  LaunchWith({{"Profile_current_level", 3},
              {"Profile_last_save", "yesterday"},
              {"Profile_inventory", "coin:9;spoon"},
              {"Profile_score", "1:250;2:"},
              {"UserPlayedLevels", "[{\"Level\":"}});
  EXPECT_EQ(profile().current_level, 3);
  EXPECT_EQ(Goods(), "coin:9;live:5");
  EXPECT_EQ(manager().PlayerScore(), 250);
  EXPECT_TRUE(Logged("yesterday"));
}

// The lower second result, 500 after 700 and one star after two, must leave the record alone. The
// JSON copies lie under keys of their own and have to agree with it.
TEST_F(Profile, BestResultsAreKeptAndCopiedAsJson) {
  Launch();
  profile().SaveLevelScore(3, 700);
  profile().SaveLevelScore(3, 500);
  profile().SaveLevelStars(3, 2);
  profile().SaveLevelStars(3, 1);
  EXPECT_EQ(Prefs().GetString("LevelsScores"), R"({"3":700})");
  EXPECT_EQ(Prefs().GetString("LevelsStars"), R"({"3":2})");
}

// Stars are worked out again from the scores. A score must lie above the limit, so 300 earns two
// stars and corrects the saved three, while 301 earns three. Level 9 is not in the game and drops
// out of both the stars and the played levels, leaving 2 + 3 = 5 stars.
TEST_F(Profile, AnOldSaveGetsItsPlayedLevelsAndStarsFromItsScores) {
  LaunchWith({{"CurrentVersionRegistredOnServer", 139},
              {"Profile_current_level", 3},
              {"Profile_score", "1:300;2:301;9:999"},
              {"Profile_stars", "1:3;9:3"}});
  EXPECT_EQ(stored::WritePairs(profile().stars), "1:2;2:3");
  // Stops the test here on a short list, since the next line reads the second element.
  ASSERT_EQ(manager().UserPlayedLevels().size(), 2);
  EXPECT_EQ(manager().UserPlayedLevels()[1].LevelUID, "L2");
  EXPECT_EQ(manager().PlayerStars(), 5);

  Launch();
  EXPECT_EQ(stored::WritePairs(profile().stars), "1:2;2:3") << "converted a second time";
}

TEST_F(Profile, ANewerSaveKeepsItsStars) {
  LaunchWith({{"CurrentVersionRegistredOnServer", 140}, {"Profile_stars", "1:3"}});
  EXPECT_EQ(profile().GetLevelStars(1), 3);
  EXPECT_TRUE(Prefs().GetBool("RecoveredValuesFromOldSystem"));

  // Unlike the old save in the test above, this one has the LevelsStars copy. That alone keeps the
  // three stars, though no score backs them.
  LaunchWith({{"CurrentVersionRegistredOnServer", 100},
              {"Profile_stars", "1:3"},
              {"LevelsStars", R"({"1":3})"}});
  EXPECT_EQ(profile().GetLevelStars(1), 3) << "a low version number is not an old save";
}

// A win is not replaced by a loss, however high: 200 won stays ahead of 900 lost. A loss gives way
// to a better score but not to a lower win: 200 lost stays ahead of 150 won.
TEST_F(Profile, APlayedLevelKeepsItsBestAttempt) {
  struct Case {
    UserLevel first, second, kept;
  };
  const Case cases[] = {
      {Result(1, 100, false), Result(1, 200, false), Result(1, 200, false)},
      {Result(1, 100, false), Result(1, 200, true), Result(1, 200, true)},
      {Result(1, 200, true), Result(1, 900, false), Result(1, 200, true)},
      {Result(1, 200, true), Result(1, 150, true), Result(1, 200, true)},
      {Result(1, 200, false), Result(1, 150, true), Result(1, 200, false)},
  };
  // The cases are copied, because Merge changes the record in place and the expected result is
  // completed below. Both attempts count as played, whichever is kept, and comparing the JSON text
  // covers all stored fields at once.
  for (auto [record, second, kept] : cases) {
    record.PlayingTimeTotal = 40;
    record.Merge(second);
    kept.Played = 2;
    kept.PlayingTimeTotal = 40;  // the second attempt did not measure it
    EXPECT_EQ(record.ToJson().Dump(), kept.ToJson().Dump());
  }
}

TEST_F(Profile, PlayedLevelsKeepTheirStoredForm) {
  const std::string record =
      R"({"LevelUID":"L2","Level":2,"Score":250,"Won":true,"Played":4,"Limitation":1,)"
      R"("StepsCountToTarget":5,"PlayingTimeToTarget":6,"PlayingTimeTotal":7,)"
      R"("ScoreReachedToTarget":8,"AutoDestructionTime":9,)"
      R"("UsedBoosters":[{"boosterName":"spoon","value":2}],"Stars":2})";
  LaunchWith({{"UserPlayedLevels", "[" + record + "]"}, {"Profile_score", "2:250"}});
  // A result for level 1 makes the whole list be written again. The record of level 2 must come
  // through that unchanged, down to the order of its fields.
  manager().UpdateUserPlayedLevels(Result(1, 0, false));
  EXPECT_EQ(Json::Parse(Prefs().GetString("UserPlayedLevels")).Items().at(0).Dump(), record);
}

// Score and stars can come from different attempts. A loss with 350 and then a win with 150 leave
// a score of 350 but one star, because only the win's 150 counts for stars.
TEST_F(Profile, APlayedLevelCountsTheStarsOfItsWinsAndNoneOfItsLosses) {
  struct Case {
    std::vector<UserLevel> attempts;  // a win's best score and stars are saved as a level does it
    int score, stars;
  };
  // The stars lie above 100, 200 and 300 points.
  const Case cases[] = {
      {{Result(1, 350, false)}, 350, 0},
      {{Result(1, 350, false), Result(1, 150, true)}, 350, 1},
      {{Result(1, 250, true), Result(1, 350, false)}, 250, 2},
      {{Result(1, 350, true), Result(1, 150, true)}, 350, 3},
  };
  for (const Case& each : cases) {
    Launch();
    for (const UserLevel& attempt : each.attempts) {
      // Only a win saves its best score and stars, and does so before the update, so that the
      // record written by the update can carry them.
      if (attempt.Won) {
        profile().SaveLevelScore(1, attempt.Score);
        profile().SaveLevelStars(1, ProfileAssistant::GetStarsCountForLevel(1, attempt.Score));
      }
      manager().UpdateUserPlayedLevels(attempt);
    }
    const UserLevel& record = manager().UserPlayedLevels().at(0);
    EXPECT_EQ(record.Score, each.score);
    EXPECT_EQ(record.Stars(), each.stars) << each.attempts.size() << " attempts";
    EXPECT_EQ(manager().PlayerStars(), each.stars);
    const Json stored = Json::Parse(Prefs().GetString("UserPlayedLevels")).Items().at(0);
    EXPECT_EQ(stored["Stars"].AsInt(), each.stars);
    // Launch starts from whatever the disk holds, so this case's record could otherwise turn up in
    // the next.
    disk.values.clear();
  }
}

// The player holds 10 + 3 = 13 coins. Spending 14, a negative amount, or "coin" through
// ConsumeAsset all throw, and the goods afterwards show that a refused call takes nothing.
TEST_F(Profile, FreeCoinsAreSpentFirstAndNeverOverdrawn) {
  LaunchWith({{"Profile_inventory", "coin:10;coinGift:3"}});
  log.ExpectError("Insufficient coins in your balance!");
  log.ExpectError("Amount should be positive!");
  EXPECT_ANY_THROW(manager().ConsumeCoins(14));
  EXPECT_ANY_THROW(manager().ConsumeCoins(-1));
  EXPECT_ANY_THROW(manager().ConsumeAsset("coin", 1));
  // Not expected to throw, unlike the calls above. The gift simply stays at 3.
  manager().AddToGift(-1);
  EXPECT_EQ(Goods(), "coin:10;coinGift:3;live:5");

  // Five coins take all three free ones and then two paid ones, which leaves 8 and 0.
  manager().ConsumeCoins(5);
  EXPECT_EQ(Goods(), "coin:8;coinGift:0;live:5");
}

// One call of three is heard. Two spoons are refused since only one is held, and none is taken.
// The shaker is taken down to 0, yet without an announcement. Only the life is both taken and
// announced.
TEST_F(Profile, OnlyGoodsReallySpentAreAnnounced) {
  LaunchWith({{"Profile_inventory", "shaker:1;spoon:1"}});
  std::string heard;
  EventsMngr::OnConsumeAsset.Subscribe(&manager(),
                                       [&](const std::string& id, int) { heard += id; });
  manager().ConsumeAsset("spoon", 2);
  manager().ConsumeAsset("shaker", 1);
  manager().ConsumeAsset("live", 1);
  EXPECT_EQ(Goods(), "live:4;shaker:0;spoon:1");
  EXPECT_EQ(heard, "live");
}

TEST_F(Profile, TheFirstStartGrantComesOnceAndTakesNothingAway) {
  LaunchWith({{"Profile_inventory", "live:12;spoon:9;hand:1"}});
  EventsMngr::SendOnLevelPlayed(4, 4);
  EventsMngr::SendOnLevelPlayed(3, 50);
  EXPECT_EQ(Goods(), "hand:1;live:12;spoon:9");

  // The first start goods are a minimum, not an addition: hand rises from 1 to 2, while 9 spoons
  // stay above the 3 granted. The 50 free coins come with it, and the later event adds nothing
  // more.
  EventsMngr::SendOnLevelPlayed(4, 5);
  EventsMngr::SendOnLevelPlayed(6, 6);
  EXPECT_EQ(Goods(), "coinGift:50;hand:2;live:12;spoon:9");
}

TEST_F(Profile, LivesThatFellDueWhileAwayArriveAtOnce) {
  struct Case {
    int lives;
    std::chrono::minutes untilNext;
    int livesAfter, minutesAfter;
  };
  // Lives come 30 minutes apart. Due 65 minutes ago means three by now, at 65, 35 and 5 minutes
  // ago, so 1 becomes 4 and the next is 25 minutes away. At 95 minutes the fourth fills the lives
  // and the timer starts over. Seven lives are not cut to five, and a wait of 180 minutes is
  // shortened to 30.
  const Case cases[] = {{1, -65min, 4, 25},
                        {1, -95min, 5, 30},
                        {4, 10min, 4, 10},
                        {7, -95min, 7, 30},
                        {0, 180min, 0, 30}};
  for (const Case& each : cases) {
    LaunchWithLives(each.lives, each.untilNext);
    EXPECT_EQ(profile().Item("live"), each.livesAfter) << each.untilNext.count();
    EXPECT_EQ(MinutesToNextLife(), each.minutesAfter) << each.untilNext.count();
  }
}

TEST_F(Profile, TimeSpentWithFullLivesIsNotBanked) {
  Launch();
  clock.AdvanceCalendar(29min);
  Pass(1);
  // The 29 minutes before this were spent with full lives. Had they counted, the life would be
  // back a minute from now, but it takes 30 minutes from here.
  manager().ConsumeAsset("live", 1);
  clock.AdvanceCalendar(29min);
  Pass(1);
  EXPECT_EQ(profile().Item("live"), 4);
  clock.AdvanceCalendar(1min);
  Pass(1);
  EXPECT_EQ(profile().Item("live"), 5);
}

TEST_F(Profile, OnlyTheFirstSocialLoginFillsTheLivesAndItNeverLowersThem) {
  LaunchWithLives(12, 10min);
  manager().OnSocialLoggedIn(true);
  EXPECT_EQ(profile().Item("live"), 12);

  // A new save, so its first login is still to come. It fills 1 to 5, one life is spent, and the
  // second login leaves the 4 alone.
  LaunchWithLives(1, 10min);
  manager().OnSocialLoggedIn(true);
  manager().ConsumeAsset("live", 1);
  manager().OnSocialLoggedIn(true);
  EXPECT_EQ(profile().Item("live"), 4);
}

TEST_F(Profile, TheServersProgressOnlyEverAdds) {
  device.given.appVersion = "1.0.0";
  LaunchWith({{"Profile_current_level", 2}, {"Profile_score", "1:250"}});
  // The key's letter case does not matter, and the level may come as text. Level 1 keeps its
  // better 250, the record whose identifier does not match level 2 is skipped, as is level 8,
  // which the game lacks, and level 3 is new. That makes 2 + 3 stars.
  Merge(R"({"gamelevel": "4", "GameScore": 900, "CoinsToRedeem": -5, "FBRewardToRedeem": 10,
            "Rated": "Yes", "RatedVersion": 9999, "RatingReward": 10, "PlayerProgressionData": [
              {"LevelUID": "L1", "Level": 1, "Score": 150},
              {"LevelUID": "redesigned", "Level": 2, "Score": 999},
              {"LevelUID": "L8", "Level": 8, "Score": 999},
              {"LevelUID": "L3", "Level": 3, "Score": 350}]})");
  // A later reply with a lower level must not take the player back from 4.
  Merge(R"({"GameLevel": 1})");
  Launch();
  EXPECT_EQ(profile().current_level, 4);
  EXPECT_EQ(stored::WritePairs(profile().score), "1:250;3:350");
  EXPECT_EQ(manager().PlayerStars(), 5);
  // The negative amount takes nothing away, and just one of the two rewards of 10 is added.
  EXPECT_EQ(manager().GiftBalance(), 10);
  EXPECT_EQ(Prefs().GetString("RatedState"), "Yes");
  EXPECT_FALSE(Prefs().GetBool(PrefsMngr::Pref("OKGiveRatingGift"), true));
}

TEST_F(Profile, AReplyThatCannotBeReadChangesNothing) {
  Launch();
  const platform::PreferenceValues before = Prefs().values();
  // A reply is taken as a whole or not at all. The last one has a good GameLevel, but the wrong
  // type in its level record spoils it all. 1e30 is valid JSON that fits no int.
  for (const char* reply : {" ", "<html>", R"({"GameLevel": 9)", "[1]", R"({"GameLevel": 1e30})",
                            R"({"GameLevel": 9, "PlayerProgressionData": [{"Level": []}]})"}) {
    Merge(reply);
    EXPECT_EQ(Prefs().values(), before) << reply;
  }
}

TEST_F(Profile, HugeGiftsDoNotWrapTheBalance) {
  LaunchWith({{"Profile_inventory", "coin:10;coinGift:3"}});
  // The sum of 10, 3 and twice the largest int would overflow. The balance stops at the largest
  // int instead.
  Merge(R"({"CoinsToRedeem": 2147483647, "SharingRewardToRedeem": 2147483647})");
  EXPECT_EQ(manager().TotalCoinBalance(), std::numeric_limits<int>::max());
}

TEST_F(Profile, ClearingForgetsThePlayedLevelsToo) {
  // "Other" is no profile value. Clearing removes it as well, and it has left the disk after the
  // next step.
  LaunchWith({{"Profile_current_level", 2}, {"Profile_score", "1:250"}, {"Other", 1}});
  manager().ClearData();
  EXPECT_TRUE(profile().IsEmpty());
  EXPECT_EQ(manager().PlayerStars(), 0);
  Step();
  EXPECT_FALSE(disk.values.contains("Other"));
}

TEST_F(Profile, CountersAndMasksFollowTheInventory) {
  LaunchWith({{"Profile_inventory", "coin:10;coinGift:3"}});
  Text& coins = Make<Text>();
  coins.object().Add<ItemCounter>("coinGift");
  Object& masked = scene->NewObject("Mask");
  const Object& notFull = masked.AddChild("NotFull");
  masked.Add<ItemMask>("live");
  Step();
  // The counter for coinGift shows free and paid coins together, 3 + 10. NotFull stays hidden
  // while the lives are full, as they are in a save that names none.
  EXPECT_EQ(coins.text, "13");
  EXPECT_FALSE(notFull.activeSelf());

  manager().ConsumeCoins(4);
  manager().ConsumeAsset("live", 1);
  // Brings the counter up to date at once. No step runs between the spending and the checks.
  ItemCounter::RefreshAll();
  EXPECT_EQ(coins.text, "9");
  EXPECT_TRUE(notFull.activeSelf());
}

}  // namespace
}  // namespace lollimar
