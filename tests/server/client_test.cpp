// The server client in the whole game, against the built-in server or replies of the test's own.
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "ads/units/ad_enums.h"
#include "board/levels/level.h"
#include "engine/core/scene.h"
#include "engine/data/json.h"
#include "engine/services/preferences.h"
#include "engine/ui/graphics.h"
#include "events/events_mngr.h"
#include "platform/credential_store.h"
#include "play/displays/score_stars.h"
#include "profile/prefs_mngr.h"
#include "profile/profile_assistant.h"
#include "profile/store/store_inventory.h"
#include "server/remote_levels_data.h"
#include "server/server_keys.h"
#include "server/srv_manager.h"
#include "shell/device/device_enums.h"
#include "shell/time/internet_time.h"
#include "social/friends/players_manager.h"
#include "standins/analytics.h"
#include "standins/server/local_http.h"
#include "support/server_fixture.h"

namespace lollimar {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using enum SrvManager::SendToServer;

// Restart takes its time away in minutes, so tests multiply days by this.
constexpr double kDayMinutes = 24 * 60;
const platform::HttpResponse kUnreachable{.networkError = true};

platform::HttpResponse Reply(std::string body) { return {.status = 200, .body = std::move(body)}; }

// A preference key as the game prefixes it, for a save made before the game starts.
std::string Prefixed(std::string_view key) { return "QUENVAR.LollimarStory." + std::string(key); }

// An entry in replies, keyed by the page asked for, stands in for the built-in server's answer,
// and clearing replies lets that server answer again. What the game sends collects in requests,
// which SentTo reads for one page.
class Client : public ServerJourney {
 protected:
  // Reports a play of some seconds, as a level does.
  void Report(int level, bool win, int seconds = 0) {
    client().OnStartPlaying();
    Wait(seconds);
    client().OnPlayerProgress({.win = win,
                               .gameLevel = profile().current_level,
                               .levelUID = "design",
                               .level = level,
                               .limitation = "m"});
    // A win asks for an upload at once. A loss leaves the choice to the client, which uploads on
    // every third one.
    client().OnEndPlaying(win ? True : Auto, 0);
  }
  // Gets the first win and its upload out of the way, and waits for the answer before forgetting
  // the requests. The uploads a test then counts are its own, starting from zero.
  void StartAsRegularPlayer() {
    StartAndSync();
    Report(1, true, 1);
    Wait(1);
    requests.clear();
  }
  static int FreeCoins() { return ProfileAssistant::main->GiftBalance(); }
  // Level 1 asks for 5, 6 and 5000 by design; the server's stored changes ask for 1, 2 and 3.
  void PresetEasierFirstLevel() {
    Preset(Prefixed(ServerKey::Prefixed::kLevelsData),
           R"({"LevelsVersion": 900001, "LevelsData": [{"levelUID": "first", "FirstStar": 1,
               "SecondStar": 2, "ThirdStar": 3}]})");
    Preset(Prefixed(ServerKey::Prefixed::kFirstOverriddenLevel), 1);
    Preset(Prefixed(ServerKey::Prefixed::kLevelsVersion), 900001);
  }
  // The stars drawn on the page that is showing.
  long FilledStars() {
    // Looks only below the object of the page that is showing, and counts an image only if it is
    // live, so stars that are switched off or belong to other pages don't add up.
    const std::vector<Image*> images = Scene::Current().FindObject(Page())->GetAll<Image>();
    return std::ranges::count_if(images, [](const Image* image) {
      return image->live() && image->sprite.name() == "ui/star";
    });
  }

  // Owner of the tests' event subscriptions.
  Tracked listener;
};

TEST_F(Client, AnAcceptedUploadClearsOnlyWhatItCarried) {
  StartAsRegularPlayer();
  // Each call also consumes count spoons, whichever item is bought. The consumed total of a batch
  // is therefore the sum of both counts.
  const auto acquire = [](const char* item, int count) {
    EventsMngr::SendOnIAPPurchased(item, "0", "x" + std::to_string(count), "Store", count, 0);
    EventsMngr::SendOnConsumeAsset("spoon", count);
  };
  // Holds back the answer to the first upload while a second batch builds up. When the answer
  // comes it may clear only the first batch, not what was added in the meantime.
  Use<LocalHttp>().holding = true;
  acquire("spoon", 3);
  acquire("coin20", 20);
  Report(7, true, 4);
  acquire("spoon", 9);
  acquire("coin5", 5);
  Report(7, false, 2);
  Report(8, true, 1);
  Use<LocalHttp>().holding = false;
  Wait(1);

  const std::vector<Sent> uploads = SentTo("PlayersStat.php");
  ASSERT_THAT(uploads, SizeIs(2));
  const auto both = [&](const char* field) { return uploads[0][field] + " " + uploads[1][field]; };
  // The first upload carries one play of 4 seconds. The second carries the loss and the win after
  // it, 2 + 1 seconds, with nothing of the first repeated.
  EXPECT_EQ(both("Played"), "1 2");
  EXPECT_EQ(both("TotalPlayedTime"), "4 3");
  // The second upload has the 5 bought coins alone.
  EXPECT_EQ(both("TotalCredits"), "70 5");
  // 9 + 5, the spoons of the second batch. The 23 of the first batch are gone.
  EXPECT_EQ(store::Inventory::FromText(uploads[1]["Inventory"]).BoosterRow("spoon").consumedCount,
            14);
  // Level 7 was won in the first batch and lost in the second. Its record here must show a single
  // play and no win.
  const auto later = RootPlayerProgression::FromJson(Json::Parse(uploads[1]["Progression"]));
  ASSERT_THAT(later.PlayerProgression, SizeIs(2));
  EXPECT_EQ(later.PlayerProgression[0].played, 1);
  EXPECT_EQ(later.PlayerProgression[0].win, 0);
  EXPECT_EQ(later.PurchasedItems.at(0).numberOfPurchasedItems, 9);
  EXPECT_THAT(later.PurchasedItems.at(0).packages, ElementsAre("x9"));

  // With the second upload accepted too, nothing is left waiting to be sent.
  EXPECT_EQ(Counter("TotalPlayedTime"), 0);
  EXPECT_EQ(Prefs().GetString("InventoryZA"), "");
  EXPECT_THAT(client().rootPlayerProgression.PurchasedItems, IsEmpty());
}

TEST_F(Client, EveryThirdLossUploadsAndThenEachOneUntilTheServerAccepts) {
  StartAsRegularPlayer();
  // A reply with status 200 is not enough: without the server's word of acceptance in it, the
  // upload counts as refused.
  replies["PlayersStat.php"] = Reply("busy");
  std::vector<std::size_t> uploads;
  for (int loss = 1; loss <= 6; ++loss) {
    if (loss == 5) replies["PlayersStat.php"] = Reply("VORTALIN");
    Report(2, false);
    Wait(1);
    uploads.push_back(SentTo("PlayersStat.php").size());
  }
  // The third loss uploads and is refused, so the fourth tries again. The fifth is accepted, which
  // starts the count afresh, and the sixth sends nothing.
  EXPECT_THAT(uploads, ElementsAre(0, 0, 1, 2, 3, 3));
}

TEST_F(Client, TheFriendsInAnAcceptedReplyAreHandedOn) {
  StartAsRegularPlayer();
  std::vector<std::string> heard;
  EventsMngr::OnUpdatedFBFriendsListFromsServer.Subscribe(
      &listener, [&](const std::string& friends) { heard.push_back(friends); });
  // In the raw string, \n is a backslash and an n, which JSON then reads as a line break. The
  // first list is thus nothing but white space and is not handed on, while an empty JSON list is.
  for (const std::string friends : {R"( \n)", "[]"}) {
    replies["PlayersStat.php"] =
        Reply(R"({"ServerResponse": "VORTALIN", "FBFriendsList": ")" + friends + R"("})");
    Report(1, true);
    Wait(1);
  }
  EXPECT_THAT(heard, ElementsAre("[]"));
}

TEST_F(Client, TheRestoredFreeCoinsDependOnTheAbsenceAndTheServersBalance) {
  const struct {
    const char* date;  // it is 2025-03-05T12:00:00Z, and 20 days is the limit
    int held, remaining, serverLevel, expected;
  } cases[] = {{"2025-02-01T10:00:00Z", 10, 5, 1, 52},
               {"2025-02-01T10:00:00.5Z", 60, 5, 1, 7},
               {"2025-03-02", 10, -1, 1, 12},
               {"2025-03-02T10:00", 10, -1, 3, 2},
               {"2025-03-02T10:00:00", 10, INT_MAX, 1, INT_MAX},
               {"2025-02-13T13:00:00+02:00", 10, 5, 1, 52},
               {"2025-02-13T11:00:00-02:00", 10, 5, 1, 7}};
  for (const auto& c : cases) {
    // A new save for each row, or the coins and the registration of the row before would be
    // carried over.
    setup.storage = Storage::InMemory();
    Preset("Profile_inventory", fmt::format("coinGift:{}", c.held));
    replies["Registration.php"] = Reply(fmt::format(
        R"({{"RegState": "Updated", "UsrID": "u7", "CoinsToRedeem": 2, "RemainingCoins": {},
             "Progression": {{"gameLevel": {}, "gameDateTime": "{}"}}}})",
        c.remaining, c.serverLevel, c.date));
    // The last two rows test the offset in the date. 13:00+02:00 is 11:00 UTC, an hour beyond the
    // 20 days, and 11:00-02:00 is 13:00 UTC, an hour short of them. Reading the clock time alone
    // would swap their results.
    StartAndSync();
    EXPECT_EQ(FreeCoins(), c.expected) << c.date << " " << c.held << " " << c.remaining;
    EXPECT_EQ(Prefs().GetString("UserID"), "u7") << c.date;
  }
}

TEST_F(Client, OverlappingRestoresCountOnceAndReachTheLastLevelAndBeyond) {
  StartAndSync();
  // The level lies far beyond the game's last, as a record from a game with more levels might have
  // it. The restore must still leave the last level open to enter.
  RootPlayerProgression kept{.gameLevel = INT_MAX, .gamePlayingTime = 600, .rated = "YES"};
  for (const auto& [number, design] : *Level::all) {
    kept.PlayerProgression.push_back({.levelUID = design.levelUID, .level = number, .score = 40});
  }
  // Only the identifier of the first record is changed. Its score must then not be restored, as
  // level 1 is no longer the level it was earned on.
  kept.PlayerProgression.front().levelUID = "an older design";
  kept.gameDateTime = UtcNow();
  const Json reply =
      Json::Parse(R"({"RegState": "Updated", "CoinsToRedeem": 8, "RemainingCoins": -1})")
          .Set("Progression", kept.ToJson());
  int restores = 0;
  EventsMngr::OnDataRestored.Subscribe(&listener, [&] { ++restores; });
  // The second reply comes 0.2 seconds after the first, and the third a second later. All are the
  // same, and the restore must be announced once and pay its 8 coins once.
  for (const double seconds : {0.2, 1.0, 1.0}) {
    client().ProcessJsonResponseOnRegistration(reply.Dump());
    Wait(seconds);
  }
  EXPECT_EQ(restores, 1);

  // Starting again shows that the restored values were saved and not just held in memory.
  Restart();
  const int last = Level::all->rbegin()->first;
  EXPECT_EQ(FreeCoins(), 8);
  EXPECT_EQ(client().rootPlayerProgression.gamePlayingTime, 600);
  EXPECT_EQ(profile().GetLevelScore(1), 0);
  EXPECT_EQ(profile().GetLevelScore(last), 40);
  EXPECT_EQ(Prefs().GetInt("Rated"), 1);
  Enter(last);
  EXPECT_EQ(Page(), "Field");
}

TEST_F(Client, WithTheBuiltInServerRestartsLoginsAndUpdatesNeitherGiveNorTake) {
  StartAndSync();
  WinFirstLevel();
  Do("give coinGift 13");
  Do("give coin 200");
  // The second round goes through a higher level, with the player already known by the social
  // login of the first.
  for (const int level : {2, 9}) {
    profile().current_level = level;
    Report(level, true);
    Prefs().DeleteKey("CurrentVersionRegistredOnServer");  // as after an update
    // Thirty days is beyond the 20 that count as a long absence when coins are restored. A restore
    // made by mistake would show in the 13 free coins below.
    Restart(30 * kDayMinutes);
    // The id has to be in the preferences before the login is announced. The check below expects
    // it to be recorded as the one registered.
    Prefs().SetString("FacebookUserID", "1");
    PlayersManager::OnSocialLoggedIn.Send(true);
    Wait(2);

    EXPECT_EQ(Prefs().GetString("AlreadyRegistredWithFacebookUserID"), "1");
    EXPECT_FALSE(Logged("Data restored."));
    EXPECT_EQ(FreeCoins(), 13);
    EXPECT_EQ(ProfileAssistant::main->PaidCoinBalance(), 200);
    if (level == 2) {
      EXPECT_EQ(Counter("FirstPass"), 0) << "the newcomer's gift is still to come";
    }
  }
}

TEST_F(Client, ARegistrationWhoseReplyNeverCameIsNotTakenForALostSave) {
  Launch();
  // Waits until the request has gone out before making replies fail. The server can then know the
  // player already while the game has no answer.
  game().WaitUntil("the registration", [&] { return !SentTo("Registration.php").empty(); });
  replies["Registration.php"] = {.networkError = true};
  StartAndSync();
  WinFirstLevel();
  Do("give coinGift 13");

  // The built-in server answers again and may recognise the player from the first attempt. That
  // must not be read as a lost save, so nothing is restored and the 13 coins stay.
  replies.clear();
  Restart();
  Wait(2);
  EXPECT_FALSE(Logged("Data restored."));
  EXPECT_EQ(FreeCoins(), 13);
}

TEST_F(Client, TheDatesOfAStoredRecordGoBackToTheServerAsTheyCame) {
  // Seven decimals here and an offset in the next date: both would be lost if the dates were
  // written anew from a plain instant.
  const std::string played = "2025-03-01T09:15:40.7973133Z";
  const std::string bought = "2025-03-01T10:15:40.5+01:00";
  Preset("QUENVAR.LollimarStory.PlayerProgression",
         R"({"gameDateTime": ")" + played +
             R"(", "PurchasedItems": [{"itemName": "spoon", "numberOfPurchasedItems": 1,
                "latestPurchaseDate": ")" +
             bought + R"(", "packages": ["x1"], "originPageOfPurchase": ["Store"]}]})");
  // Refused uploads leave the record in place. An accepted one would clear the purchases this test
  // looks at.
  replies["PlayersStat.php"] = Reply("busy");
  StartAndSync();
  EventsMngr::SendOnIAPPurchased("coin5", "0", "x5", "Store", 5, 0);  // stores the record again
  Restart();
  EventsMngr::SendOnIAPPurchased("spoon", "0", "x3", "Wheel", 3, 0);
  // Forces an upload and returns the progression of the latest one, so each call shows the record
  // as it stands at that moment.
  const auto uploaded = [&] {
    client().SendStatsToServer();
    Wait(1);
    return Json::Parse(SentTo("PlayersStat.php").back()["Progression"]);
  };
  const Json sent = uploaded();
  EXPECT_EQ(sent["gameDateTime"].AsString(), played);
  // The first purchase entry still has its stored date, although another spoon was bought after
  // the restart.
  EXPECT_EQ(sent["PurchasedItems"].Items().at(0)["latestPurchaseDate"].AsString(), bought);

  // A new play does replace the date of the game with the present one. Only untouched dates keep
  // their text.
  Report(1, true);
  EXPECT_THAT(uploaded()["gameDateTime"].AsString(), testing::MatchesRegex("2025-03-05T12:.*Z"));
}

TEST_F(Client, DamagedRecordsOnEitherSideDoNotStopTheGame) {
  // Three kinds of damage at once: a record cut short, level data that is not JSON, and a broken
  // player file on the server's side.
  Preset("QUENVAR.LollimarStory.PlayerProgression", std::string(R"({"gameLevel": )"));
  Preset("QUENVAR.LollimarStory.LevelsDataFromSrv", std::string("OK"));
  setup.storage.files->Write("server/players.json", "[{");
  StartAndSync();
  EXPECT_TRUE(Logged("Unable to deserialize PlayerProgression!"));
  WinFirstLevel();
  EXPECT_EQ(Counter("PlayedNTimes"), 0);
  // The server sets the unreadable file aside under another name with its content intact, so
  // starting over destroys nothing.
  EXPECT_EQ(setup.storage.files->Read("server/players.damaged.json"), "[{");
}

TEST_F(Client, AMadeUpDeviceIdStaysUntilTheServerAcceptsTheRealOne) {
  // With "N/A" the machine offers no usable id, so one is made up. It must be saved, since a new
  // one at each start would make the same player look like a different one.
  setup.machine.uniqueId = "N/A";
  StartAndSync();
  const std::string generated = SrvManager::DUI();
  EXPECT_THAT(generated, testing::MatchesRegex("Generated_[0-9a-f]{32}"));
  Restart();
  EXPECT_EQ(SrvManager::DUI(), generated);

  setup.machine.uniqueId = "real";
  // The real id is known now, but the server could not be told. Changing the id here would leave
  // the server with one it no longer hears from, so the old one stays in use.
  replies["UpdateDUI.php"] = kUnreachable;
  Restart();
  EXPECT_EQ(SrvManager::DUI(), generated);
  replies.clear();
  Restart();
  EXPECT_EQ(SentTo("UpdateDUI.php").back().Names(), "oldDUI newDUI CRPT");
  EXPECT_EQ(Prefs().GetString("DUI"), "real");
  // The made-up id is kept under a key of its own after the change.
  EXPECT_EQ(Prefs().GetString("oldDUI"), generated);
}

TEST_F(Client, AnOldKeyMovesUnlessItsPlaceIsTaken) {
  // These keys carry the prefix, while the game now reads the plain ones. RatedState is saved
  // under both names to show which one wins.
  Preset("QUENVAR.LollimarStory.EnableBannerAds", false);
  Preset("QUENVAR.LollimarStory.StartedNTimesLocal", 41);
  Preset("QUENVAR.LollimarStory.RatedState", std::string("Later"));
  Preset("RatedState", std::string("No"));
  Launch();
  EXPECT_FALSE(*SrvManager::AllowBannerAds);
  // The 41 was moved first and then counted up by this launch. Had the move come after the
  // counting, the new count would have been in its way or overwritten.
  EXPECT_EQ(Prefs().GetInt("StartedNTimesLocal"), 42);
  EXPECT_FALSE(Prefs().HasKey(PrefsMngr::Pref("StartedNTimesLocal")));
  // The plain key was already in use, so its value stands and the prefixed one does not replace
  // it.
  EXPECT_EQ(Prefs().GetString("RatedState"), "No");
}

TEST_F(Client, TheCountryIsAskedForFiveTimesAtMostAndKeptForTenDays) {
  // Blank text is no country, so the client asks again until its five tries are used up.
  replies["getGeoIP.php"] = Reply("  ");
  StartAndSync();
  EXPECT_THAT(SentTo("getGeoIP.php"), SizeIs(5));
  replies["getGeoIP.php"] = Reply("TN");
  Restart();
  // Nine days on, the stored answer still serves and the count stays at six. Two more days make
  // eleven, and the seventh request goes out.
  Restart(9 * kDayMinutes);
  EXPECT_THAT(SentTo("getGeoIP.php"), SizeIs(6));
  EXPECT_EQ(SrvManager::Country(), "TN");
  Restart(2 * kDayMinutes);
  EXPECT_THAT(SentTo("getGeoIP.php"), SizeIs(7));
}

TEST_F(Client, AnUpdateIsCompulsoryOnlyBelowTheVersionNamed) {
  setup.options.platform = Platform::WindowsStore;
  StartAndSync();
  std::vector<bool> compulsory;
  // Removes the listeners that the game set up itself, so that only the test hears the
  // announcements.
  EventsMngr::OnUpdateAvailable.Clear();
  EventsMngr::OnUpdateAvailable.Subscribe(
      &listener, [&](int, bool, bool must, const std::string&) { compulsory.push_back(must); });
  const int now = SrvManager::AppVersionShort();
  // Four replies bring three announcements, because a newest version equal to the present one is
  // no update. A limit equal to the present version does not compel, since the version must be
  // below it. One above compels, and 0 sets no limit at all, so MustUpdate applies to everyone.
  for (const auto& [newest, below] :
       {std::pair{now, 0}, {now + 2, now}, {now + 2, now + 1}, {now + 2, 0}}) {
    // The entry for "Windows" is a decoy: its 9999 would announce an update for the first reply
    // too if it were taken for this platform.
    client().ProcessJsonAppInfoServer(fmt::format(
        R"({{"Destinations": [{{"Platform": "Windows", "Version": 9999}}, {{"Platform": "Windows10",
            "Version": {}, "MustUpdate": true, "MustUpdateForVersionsLessThan": {}}}]}})",
        newest, below));
  }
  EXPECT_THAT(compulsory, ElementsAre(false, true, true));
}

TEST_F(Client, ALimitThatIsNoPositiveNumberKeepsTheDesign) {
  StartAndSync();
  // No number, zero, a negative one, a second letter, and one too large for an int.
  for (const std::string steps : {"m", "m0", "m-4", "mxx", "m99999999999"}) {
    EventsMngr::SendOnNewLevelsDataAvailable(
        R"({"LevelsData": [{"levelUID": "", "ChipLock": "Ladybird", "steps": ")" + steps +
        R"("}]})");
    LevelProfile level;
    level.level = 2;
    RemoteLevelsData::main->ApplyTo(level);
    // The good field of the same entry is still applied. A bad limit does not discard the rest.
    EXPECT_EQ(level.chipLock, "Ladybird");
    EXPECT_EQ(level.limit, LevelProfile().limit) << steps;
  }
}

TEST_F(Client, StarScoresRiseFromTheFirstToTheThirdWhateverTheServerSends) {
  StartAndSync();
  struct Case {
    int first, second, third;
    StarScores played;
  };
  // The design asks for 100, 200 and 300.
  const Case cases[] = {{500, 400, 0, {500, 501, 502}}, {1000, 0, 0, {1000, 1001, 1002}},
                        {0, 150, 150, {100, 150, 151}}, {0, 0, 150, {100, 200, 201}},
                        {50, 60, 70, {50, 60, 70}},     {0, 250, 0, {100, 250, 300}},
                        {0, 0, 0, {100, 200, 300}}};
  for (const Case& each : cases) {
    EventsMngr::SendOnNewLevelsDataAvailable(fmt::format(
        R"({{"LevelsData": [{{"levelUID": "", "FirstStar": {}, "SecondStar": {},
            "ThirdStar": {}}}]}})",
        each.first, each.second, each.third));
    LevelProfile level;
    level.level = 2;
    level.firstStarScore = 100;
    level.secondStarScore = 200;
    level.thirdStarScore = 300;
    // Taken while the level still has its design scores, before ApplyTo overwrites them. Both ways
    // must agree, or the map and the level would promise different stars.
    const StarScores unopened = RemoteLevelsData::StarScoresOf(level);
    RemoteLevelsData::main->ApplyTo(level);
    const auto scores = [](int first, int second, int third) {
      return fmt::format("{} {} {}", first, second, third);
    };
    const std::string expected = scores(each.played.first, each.played.second, each.played.third);
    EXPECT_EQ(scores(level.firstStarScore, level.secondStarScore, level.thirdStarScore), expected)
        << each.first << " " << each.second << " " << each.third;
    EXPECT_EQ(scores(unopened.first, unopened.second, unopened.third), expected);
  }
}

TEST_F(Client, StarsWonUnderTheServersStarScoresAreKeptWhenItTakesThemBack) {
  PresetEasierFirstLevel();
  StartAndSync();
  WinFirstLevel();
  ASSERT_EQ(profile().GetLevelStars(1), 3);
  // The score also earns three stars under the server's scores, so the check after the restart
  // shows a change in the scores and not in the win.
  ASSERT_EQ(ProfileAssistant::GetStarsCountForLevel(1, profile().GetLevelScore(1)), 3);

  // Newer data that changes another level only: level 1 is its own design again.
  EventsMngr::SendOnNewLevelsDataAvailable(
      R"({"LevelsVersion": 900002, "LevelsData": [{"levelUID": "meadow-daisy", "FirstStar": 9}]})");
  Restart();
  // Proves the case is a real one: by the design the same score reaches the second star at 6 but
  // not the third at 5000. The threes that follow can only come from the stars saved with the win.
  ASSERT_EQ(ProfileAssistant::GetStarsCountForLevel(1, profile().GetLevelScore(1)), 2);
  EXPECT_EQ(ScoreStarFromMemory::HowManyStars(1), 3);
  EXPECT_EQ(ProfileAssistant::main->PlayerStars(), 3);
  Do("level 1");
  Wait(1);
  EXPECT_EQ(FilledStars(), 3) << "in the level's popup";
  Tap("Close");

  Do("give live 5");
  // Forgets earlier uploads, so the one counted below belongs to the second win.
  requests.clear();
  WinFirstLevel();
  Wait(2);
  ASSERT_THAT(SentTo("PlayersStat.php"), SizeIs(1));
  EXPECT_EQ(SentTo("PlayersStat.php")[0]["GameStars"], "3");
  // Every report of the win counts the level's stars, as the map does.
  const Json progression = Json::Parse(SentTo("PlayersStat.php")[0]["Progression"]);
  EXPECT_EQ(progression["PlayerProgression"].Items().back()["stars"].AsInt(), 3);
  EXPECT_EQ(Use<LoggedAnalytics>().Named("Level Win").back()["numberOfStars"], "3");
  EXPECT_EQ(Use<LoggedStandardAnalytics>().events.back()["numberOfStars"], "3");
  EXPECT_EQ(profile().GetLevelStars(1), 3);
}

TEST_F(Client, TheMapCountsTheServersStarScoresBeforeTheLevelIsOpened) {
  // A best score that the server's star scores reward better than the design's.
  PresetEasierFirstLevel();
  Preset("Profile_current_level", 2);
  // Four points are above all three of the server's scores but short of the design's first, 5.
  // Counting by the design would give no star at all.
  Preset("Profile_score", "1:4");
  StartAndSync();
  EXPECT_EQ(ScoreStarFromMemory::HowManyStars(1), 3);
  EXPECT_EQ(ProfileAssistant::main->PlayerStars(), 3);

  // Opens the level's popup and closes it again, since the count must be the same before and after
  // the level has been looked at.
  Do("level 1");
  Settle();
  Tap("Close");
  EXPECT_EQ(ScoreStarFromMemory::HowManyStars(1), 3);
}

TEST_F(Client, OnlyAdUnitListsThatHoldSomethingAreHandedOn) {
  StartAndSync();
  replies["Data.php"] = Reply(R"({"BannerAdUnits": [], "VideoRewardAdUnits": [{"id": 1}]})");
  std::map<AdsDataType, std::string> lists;
  client().LoadAdUnitsFromServer(QAdType::Inerstitial, 2, [&](const auto& got) { lists = got; });
  Wait(1);
  EXPECT_EQ(SentTo("Data.php").back()["AdType"], "Inerstitial");
  // The empty banner list is left out altogether. The other arrives as JSON written anew, without
  // the space it came with.
  EXPECT_THAT(lists, ElementsAre(testing::Pair(AdsDataType::VideoRewardAdsData, R"([{"id":1}])")));
}

TEST_F(Client, TheRatingRewardAlwaysAnswersAndIsPaidOnce) {
  std::vector<int> granted;
  // Records what each request is answered with. The callback has to come even when nothing is
  // granted, or whoever waits for it would wait for ever.
  const auto ask = [&] {
    SrvManager::RequestRatingRewardFromServer(SrvManager::Rate::Yes,
                                              [&](int coins) { granted.push_back(coins); });
    Wait(1);
  };
  Launch();
  ask();  // not registered yet
  for (const auto& reply : {kUnreachable, Reply("<html>"), Reply(R"({"CoinsToRedeem": 9})")}) {
    replies["SendVal.php"] = reply;
    ask();
  }
  replies.clear();
  ask();
  ask();
  // One answer for each of the six requests. The first comes before registration, the next three
  // get no usable reply, and even a bare amount of 9 is not believed. The built-in server then
  // pays 30 once and nothing the second time.
  EXPECT_THAT(granted, ElementsAre(0, 0, 0, 0, 30, 0));
  EXPECT_EQ(SentTo("SendVal.php").back().Names(),
            "RequestRatingReward RatedState RatedVersion appName CRPT UserID");

  // A value with a space, a sign and a leading zero goes out as the plain number 7.
  EventsMngr::SendToServer("GameLevel", " +07");
  EXPECT_EQ(SentTo("SendVal.php").back().Names(), "CRPT key DUI appName value UserID");
  EXPECT_EQ(SentTo("SendVal.php").back()["value"], "7");
}

TEST_F(Client, TheSocialProfileIsSentWhenItChangedAndItsTokenStaysOutOfTheSave) {
  StartAndSync();
  // Each field holds its own name as its value, so all the parts of the profile are present and
  // differ from one another.
  for (const std::string word : {"ID", "Email", "Name", "FirstName", "Gender", "Age"}) {
    Prefs().SetString("FacebookUser" + word, word);
  }
  Use<platform::CredentialStore>().Set("FBLongTermToken", "s3cret");
  const auto postsAfterSending = [&] {
    SrvManager::SendSocialInformationsToServer(QSocialNetworks::Facebook);
    Wait(1);
    return SentTo("UpdateSocialData.php").size();
  };
  EXPECT_EQ(postsAfterSending(), 1);
  // Nothing has changed since the first post, so none is added. A new email alone is enough for
  // the next.
  EXPECT_EQ(postsAfterSending(), 1);
  Prefs().SetString("FacebookUserEmail", "new@example.com");
  EXPECT_EQ(postsAfterSending(), 2);
  EXPECT_EQ(SentTo("UpdateSocialData.php").back().Names(),
            "CRPT socialNetworkName socialUserID socialEmail socialName socialFirstName "
            "socialGender socialAge fbLongTermToken UserID");
  // The token goes to the server from the credential store. Searching all preference values, not
  // one known key, catches a copy under any name.
  for (const auto& [key, value] : Prefs().values()) {
    EXPECT_NE(value, platform::PreferenceValue(std::string("s3cret"))) << key;
  }
}

TEST_F(Client, TheTrustedTimeIgnoresTheDevicesClockAndCountsFromTheLastFetch) {
  const Instant served = FromUtc({2024, 7, 4, 13, 5, 9});
  const auto secondsPast = [&] {
    return ToSeconds(InternetTime::InternetDateTime().value() - served);
  };
  replies["time.php"] = Reply("07/04/2024 01:05:09 PM");
  Launch();
  // Moves the device's clock, then lets 30 seconds pass. The trusted time may only show those 30.
  Do("clock 600");
  Wait(30);
  EXPECT_NEAR(secondsPast(), 30, 0.5);
  // Coming back to the game fetches the time again. The server repeats the same answer, so the
  // count starts over and reads 1 second, not 31.
  Do("focus off");
  Do("focus on");
  Wait(1);
  EXPECT_NEAR(secondsPast(), 1, 0.5);
}

TEST_F(Client, TheTimeIsTakenInTheServersOwnFormAlone) {
  // Two digits for month, day and hour, four for the year, one space, and AM or PM in capitals.
  // Twelve AM is hour 0 and twelve PM is hour 12. Hours 00 and 13 don't exist on this clock, even
  // with a marker, and 30 February is no date.
  const std::pair<const char*, std::optional<CivilTime>> cases[] = {
      {"07/04/2024 01:05:09 PM", CivilTime{2024, 7, 4, 13, 5, 9}},
      {"07/04/2024 12:05:09 AM", CivilTime{2024, 7, 4, 0, 5, 9}},
      {"07/04/2024 12:05:09 PM", CivilTime{2024, 7, 4, 12, 5, 9}},
      {"12/31/2024 11:59:59 PM", CivilTime{2024, 12, 31, 23, 59, 59}},
      {"7/4/2024 1:05:09 PM", std::nullopt},
      {"07/04/2024 1:05:09 PM", std::nullopt},
      {"07/04/24 01:05:09 PM", std::nullopt},
      {"07/04/2024 13:05:09", std::nullopt},
      {"07/04/2024 13:05:09 PM", std::nullopt},
      {"07/04/2024 00:05:09 AM", std::nullopt},
      {"07/04/2024 01:05:09 pm", std::nullopt},
      {"07/04/2024 01:05:09  PM", std::nullopt},
      {"07/04/2024 01:05:09PM", std::nullopt},
      {"07/04/2024 01:05:09 PM ", std::nullopt},
      {"02/30/2024 01:05:09 PM", std::nullopt},
  };
  for (const auto& [reply, served] : cases) {
    replies["time.php"] = Reply(reply);
    // A new launch for each row makes the game fetch the time anew.
    Launch();
    const std::optional<Instant> now = InternetTime::InternetDateTime();
    EXPECT_EQ(now.has_value(), served.has_value()) << reply;
    if (now && served) {
      EXPECT_NEAR(ToSeconds(*now - FromUtc(*served)), 0, 0.5) << reply;
    }
  }
}

TEST_F(Client, TheTimeIsTriedSixTimesEverMoreSlowly) {
  // A form the game refuses, so each try fails although the server answers.
  replies["time.php"] = Reply("07/04/2024 13:05:09");
  Launch();
  // A second request during the first is dropped, and its callback must not be called.
  InternetTime::GetInternetTime([](auto) { ADD_FAILURE() << "one is already under way"; });
  std::vector<std::size_t> tries;
  for (const int seconds : {3, 2, 8, 16, 32, 64, 200}) {
    Wait(seconds);
    tries.push_back(SentTo("time.php").size());
  }
  // The waits add up to 3, 5, 13, 29, 61, 125 and 325 seconds. Each of the first six brings one
  // more try though they grow longer, and the last 200 seconds bring none.
  EXPECT_THAT(tries, ElementsAre(1, 2, 3, 4, 5, 6, 6));
  EXPECT_FALSE(InternetTime::InternetDateTime());
}

}  // namespace
}  // namespace lollimar
