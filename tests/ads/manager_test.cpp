// The ad manager's choices, asked for through the bus.
#include <gmock/gmock.h>

#include "ads/ads_journey.h"
#include "engine/data/date_time.h"
#include "engine/services/preferences.h"
#include "engine/ui/rect.h"
#include "profile/user_profile.h"
#include "server/srv_manager.h"
#include "shell/layout/banner_room.h"
#include "standins/ads/video.h"
#include "standins/analytics.h"
#include "standins/reachability.h"

namespace lollimar {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;
using Status = platform::Reachability::Status;

// Enough for a tolerance of 50 on the shares: at an even chance the standard deviation is about
// 16, so 50 is more than three of them.
constexpr int kRequests = 1000;

// Makes a unit that suits the Android game. Its id is the name of its kind, which is where
// "Banner" in the label "app - Banner" comes from. The default weight of 99 fills the whole draw,
// so a lone unit is sure to be picked.
template <class Kind>
Kind Unit(QAdsProvider network, int weight = 99, bool backup = false) {
  Kind unit;
  unit.OperatingSystem = QOperatingSystem::Android;
  unit.ForDeviceType = QDeviceType::Any;
  unit.AdsProvider = network;
  unit.AppId = "app";
  unit.AdUnitID = NameOf(Kind::kKind);
  unit.Weight = weight;
  unit.Backup = backup;
  if constexpr (Kind::kKind == QAdType::Banner) {
    unit.Positions = {{QDeviceOrientation::Portrait, QVerticalPosition::Bottom,
                       QHorizontalPosition::Center, QBannerAdSize::_320x50}};
  }
  return unit;
}
BannerAdUnit Banner(QAdsProvider network, int weight = 99, bool backup = false) {
  return Unit<BannerAdUnit>(network, weight, backup);
}

constexpr auto kAdMob = QAdsProvider::AdMob;
constexpr auto kVungle = QAdsProvider::Vungle;

// Runs the whole game but can swap in a manager with chosen units. Requests go out through
// EventsMngr, and results are read from the banners on the screen, the video's button and the
// logged events.
class AdManager : public AdsJourney {
 protected:
  // Puts a manager with these units in the place of the running game's.
  void Replace(const AdUnits& units) {
    // The old manager goes first, and the step lets that take effect, so that two managers do not
    // answer the same request.
    if (QAdsManager* old = QAdsManager::main) old->object().Destroy();
    game().Step();
    game().scene().Instantiate("Ads", [&units](Object& object) {
      auto& manager = object.Add<QAdsManager>();
      // Units and switches are set while the object is being built, before the wait below gives
      // the manager time to work with them.
      manager.SetUnits(units);
      manager._isBannerAdsEnabled = true;
      manager._isInterstitialAdsEnabled = true;
      manager._isVideoRewardAdsEnabled = true;
    });
    Wait(0.1);
  }

  // How many of kRequests leave each network's banner on the screen.
  static std::map<std::string, int> Tally(const std::function<void()>& request) {
    std::map<std::string, int> shown;
    for (int i = 0; i < kRequests; ++i) {
      request();
      for (const std::string& network : Banners()) ++shown[network];
      // Both kinds are cleared because Banners lists both; a leftover would be counted again in
      // the next round.
      ads().HideBannerAds();
      ads().HideInterstitialAds();
      Scene::Current().Step();
    }
    return shown;
  }
  static void AskForBanner() { EventsMngr::SendShowBannerAds(true); }

  int WatchEveryVideo() {
    int watched = 0;
    // The bound ends the loop even if no limit stops the videos. It lies above the largest daily
    // limit tested, 10.
    for (; watched < 20; ++watched) {
      EventsMngr::SendShowVideoAds();
      Wait(0.1);
      if (!VideoIsPlaying()) break;
      Wait(StandInVideo::kLengthSeconds + 0.1);
    }
    return watched;
  }

  static auto Tracked(const std::string& event) { return Use<LoggedAnalytics>().Named(event); }

  // With the level popup open: the bottom edge of the map's buttons below it, in pixels.
  float DockUnderThePopup() {
    // An open popup is measured as it stands, since opening it anew would lay out a fresh page.
    if (Page() != "LevelSelectedPopup") {
      Do("level 1");
      Settle();
    }
    return game().scene().FindObject("Settings")->rect()->WorldBox().min.y;
  }
};

TEST_F(AdManager, TheDesktopGameShowsNoAds) {
  setup.options.platform = Platform::Linux;
  Start();
  AskForBanner();
  EventsMngr::SendShowInterstitialBannerAd(true, true);
  EXPECT_THAT(Banners(), IsEmpty());
  EXPECT_FALSE(ads().IsVideoAdAvailable());
  EXPECT_EQ(Tracked("No Video Ads Units").at(0)["CurrentDeviceType"], "Desktop");
}

TEST_F(AdManager, AWindowsStoreGameWithoutVideosNamesItsVunglePlugin) {
  setup.options.platform = Platform::WindowsStore;
  Start();
  Replace({.VideoRewardAdUnits = {Unit<VideoRewardAdUnit>(kVungle)}});  // for Android alone
  const auto report = Tracked("No Video Ads Units").at(0);
  EXPECT_THAT(report.Keys(), ElementsAre("Country", "Level", "AppVersion", "Platform", "AppStore",
                                         "CurrentDeviceType", "VunglePluginVersion"));
  EXPECT_EQ(report["VunglePluginVersion"], "6.8.1.0");
  EXPECT_EQ(report["AppStore"], "Windows");
}

TEST_F(AdManager, UnitsForThisDeviceShareTheDrawByWeight) {
  Start();
  std::vector units{Banner(kAdMob),     Banner(kAdMob),     Banner(kAdMob),
                    Banner(kVungle, 0), Banner(kAdMob, 50), Banner(QAdsProvider::Tappx, 29),
                    Banner(kVungle, 60)};
  // These three are ruled out by system or device, and the fourth unit has no weight. That leaves
  // AdMob with 1 to 50, Tappx with 51 to 79 and Vungle from 80.
  units[0].OperatingSystem = QOperatingSystem::iOS;
  units[1].OperatingSystem = QOperatingSystem::Null;
  units[2].ForDeviceType = QDeviceType::Desktop;
  Replace({units});
  // Index 6 is the place in the full list: units that were ruled out keep their entries but add
  // nothing to the limits.
  EXPECT_EQ(ads().SelectedBannerAds[6].AdUnit.WeightLeftLimit, 80);

  auto shown = Tally(AskForBanner);
  // About 505 and 202 of 1000 are expected. The 29 draws in 99 that fall to Tappx show nothing and
  // are not repeated, or the other shares would be larger.
  EXPECT_NEAR(shown["AdMob"], kRequests * 50 / 99, 50);
  EXPECT_NEAR(shown["Vungle"], kRequests * 20 / 99, 50);  // the draw ends at 99
  EXPECT_EQ(shown["Tappx"], 0);                           // it has no banners
}

TEST_F(AdManager, ABackupStandsInForAUnitWithNothingToShow) {
  Start();
  // AdMob takes the whole draw with its 99 but loads nothing, so the request has to move on to the
  // backup, which weighs 0 and is not drawn by itself.
  admob().loading = Outcome::Fail;
  Replace(
      {{Banner(kAdMob), Banner(kVungle, 0, true)},
       {Unit<InterstitialAdUnit>(kAdMob), Unit<InterstitialAdUnit>(QAdsProvider::Tappx, 0, true)},
       {Unit<VideoRewardAdUnit>(kAdMob), Unit<VideoRewardAdUnit>(kVungle, 0, true)}});

  AskForBanner();
  EXPECT_EQ(Banners(), Names{"Vungle"});
  EXPECT_EQ(*QAdsManager::BannerAdUnit, "Bckp -> Vungle: app - Banner");
  EventsMngr::SendShowInterstitialBannerAd(true, true);
  // The interstitial has also taken Vungle's banner off the screen.
  EXPECT_EQ(Banners(), Names{"Tappx"});
  EventsMngr::SendShowVideoAds();
  Wait(0.1);
  EXPECT_TRUE(VideoIsPlaying());
  EXPECT_THAT(Banners(), IsEmpty());
  EXPECT_THAT(*QAdsManager::VideoAdUnit, StartsWith("Bckp -> Vungle"));
}

TEST_F(AdManager, AUnitWithoutAPlaceOnATurnedScreenGivesWayToTheBackup) {
  Start();
  BannerAdUnit anyWayUp = Banner(kVungle, 0, true);
  // The unit from Banner has a place on an upright screen alone; the backup's place fits both ways
  // up, so it still serves at 960x540.
  anyWayUp.Positions[0].ForDeviceOrientation = QDeviceOrientation::Any;
  Replace({{Banner(kAdMob), anyWayUp}});
  AskForBanner();
  EXPECT_EQ(Banners(), Names{"AdMob"});
  Do("resize 960x540");
  AskForBanner();
  EXPECT_EQ(Banners(), Names{"Vungle"});
}

TEST_F(AdManager, AFaultyUnitIsReported) {
  Start();
  BannerAdUnit web = Banner(kAdMob);
  web.OperatingSystem = QOperatingSystem::WebGL;
  BannerAdUnit nameless = Banner(kAdMob);
  nameless.AdUnitID = " ";
  for (const auto& [units, error] :
       {std::pair(AdUnits{{web}}, "WebGL Unsupported platform!"),
        std::pair(AdUnits{{nameless}}, "adUnit must not be null for AdMob!!!"),
        std::pair(AdUnits{{}, {Unit<InterstitialAdUnit>(kVungle)}}, "not implemented")}) {
    // Announced before the manager is replaced, since the error is logged while the new one takes
    // up its units.
    log.ExpectError(error);
    Replace(units);
  }
}

TEST_F(AdManager, NewPlayersAreSparedInterstitialsUnlessForced) {
  Start();
  Replace({{}, {Unit<InterstitialAdUnit>(kAdMob)}});
  // Levels on both sides of each step: nothing at 3 unless forced, 7 in 16 at 4 and 6, 14 in 16 at
  // 7 and 20, and a certain ad at 21.
  for (const auto& [level, force, sixteenths] :
       {std::tuple(3, false, 0), std::tuple(3, true, 16), std::tuple(4, false, 7),
        std::tuple(6, false, 7), std::tuple(7, false, 14), std::tuple(20, false, 14),
        std::tuple(21, false, 16)}) {
    profile().current_level = level;
    auto shown = Tally([force = force] { EventsMngr::SendShowInterstitialBannerAd(true, force); });
    // Shares of 0 and 16 are certainties and must match exactly; 7 gives 437 of 1000 and 14 gives
    // 875, each within 50.
    EXPECT_NEAR(shown["AdMob"], kRequests * sixteenths / 16, sixteenths % 16 == 0 ? 0 : 50)
        << "level " << level;
  }
}

TEST_F(AdManager, VideosAreLimitedPerRunAndPerDay) {
  // On Android the first run stops at 6 videos and the second at 10 - 6 = 4, the rest of the day's
  // allowance. On iOS it is 4 and then 3.
  for (const auto& [platform, perRun, perDay] :
       {std::tuple(Platform::Android, 6, 10), std::tuple(Platform::IOS, 4, 7)}) {
    setup.options.platform = platform;
    Start();
    EXPECT_EQ(WatchEveryVideo(), perRun);
    // The count has to be stored as the videos are watched, since the first run gets no chance to
    // save at its end.
    Start();  // killed, not closed
    EXPECT_EQ(WatchEveryVideo(), perDay - perRun);
    Restart();
    EXPECT_FALSE(ads().IsVideoAdAvailable());
    // In minutes: a whole day on, midnight has passed whatever the time was.
    Restart(24 * 60);
    EXPECT_TRUE(ads().IsVideoAdAvailable());
  }
}

TEST_F(AdManager, TheDayTurnsAtMidnightUtcAndAnUnreadableDayIsOver) {
  Start();
  const CivilTime now = InUtc(UtcNow());
  // At 22:30 this is 2 * 60 - 30 = 90. Seconds are left out, so midnight may be up to a minute
  // nearer, which the margin of two minutes below covers.
  const int minutesToMidnight = (24 - now.hour) * 60 - now.minute;
  const auto countAfter = [this](double minutes) {
    Prefs().SetInt(VideoAllowance::kDayCountKey, 5);
    // The count is put back to 5 before each restart, so a 0 shows that the game has reset it.
    Restart(minutes);
    return Prefs().GetInt(VideoAllowance::kDayCountKey);
  };
  // The minutes add up from call to call: first just short of midnight, then a minute or two past
  // it, then three minutes further into the same day.
  EXPECT_EQ(countAfter(minutesToMidnight - 2), 5);
  EXPECT_EQ(countAfter(3), 0);
  EXPECT_EQ(countAfter(3), 5);
  Prefs().SetString(VideoAllowance::kDayKey, "yesterday");
  EXPECT_EQ(countAfter(0), 0);
}

// Where no banner can come, the buttons stand where they do in a game without ads.
TEST_F(AdManager, RoomIsKeptForABannerOnlyWhereOneCanCome) {
  struct Case {
    const char* name;
    Platform platform;
    bool storedSwitch;
    const char* appInfo;  // what the server answers; nothing is a failed request
    QOperatingSystem unitsFor;
    bool room;
  };
  using enum QOperatingSystem;
  constexpr const char* kAllowed = R"({"Destinations": [{"Platform": "Play"}]})";
  constexpr const char* kSwitchedOff =
      R"({"Destinations": [{"Platform": "Play", "AllowBannerAds": false}]})";
  std::optional<float> withoutAds;
  // The Linux case has to stay first: its buttons give the height without ads that the others are
  // measured against.
  for (const Case& each :
       {Case{"on Linux", Platform::Linux, true, kAllowed, Android, false},
        {"with a unit", Platform::Android, true, kAllowed, Android, true},
        {"switched off", Platform::Android, true, kSwitchedOff, Android, false},
        {"switched off last time, no answer", Platform::Android, false, "", Android, false},
        {"without a unit", Platform::Android, true, kAllowed, iOS, false}}) {
    SCOPED_TRACE(each.name);
    setup.options.platform = each.platform;
    // A fresh store for each case, filled before the start, so that no switch or answer is carried
    // over from the case before.
    setup.storage = Storage::InMemory();
    Preset("AllowBannerAds", each.storedSwitch);
    setup.storage.files->Write("server/app_info.json", each.appInfo);
    Start();
    BannerAdUnit unit = Banner(kAdMob);
    unit.OperatingSystem = each.unitsFor;
    Replace({{unit}});
    EXPECT_EQ(BannerRoom::HeightPixels() > 0, each.room);

    const float dock = DockUnderThePopup();
    if (!withoutAds) withoutAds = dock;
    EXPECT_FLOAT_EQ(dock - *withoutAds, each.room ? BannerRoom::HeightPixels() : 0);
  }
}

// It would move the buttons under the player's finger: the next page takes it up.
TEST_F(AdManager, ASwitchFromTheServerMovesNoButtonOnThePageShowing) {
  Start();
  const float withRoom = DockUnderThePopup();
  setup.storage.files->Write(
      "server/app_info.json",
      R"({"Destinations": [{"Platform": "Play", "AllowBannerAds": false}]})");
  SrvManager::instance->forceReloadJson();
  // This waits for the server's flag alone. The ad manager learns of it later, and the next two
  // checks need that gap.
  game().WaitUntil("the answer", [] { return !*SrvManager::AllowBannerAds; });
  // The banner stays until the ad manager hears of it.
  ASSERT_TRUE(QAdsManager::IsBannerAdsEnabled());
  EXPECT_GT(BannerRoom::HeightPixels(), 0);
  Wait(1);
  ASSERT_FALSE(QAdsManager::IsBannerAdsEnabled());
  EXPECT_EQ(DockUnderThePopup(), withRoom);
  Tap("Close");
  // With the popup closed, the helper opens the level afresh, and the new page is laid out without
  // the room.
  EXPECT_LT(DockUnderThePopup(), withRoom);
}

// A switch stored off last time may be turned on by this run's server, which answers once.
TEST_F(AdManager, AStoredSwitchKeepsTheRoomUntilTheServerHasHadItsSay) {
  Preset("AllowBannerAds", false);
  setup.storage.files->Write(
      "server/app_info.json",
      R"({"Destinations": [{"Platform": "Play", "AllowBannerAds": false}]})");
  Launch();
  // Launch returns before the server's answer has taken effect; Settle lets it in.
  EXPECT_GT(BannerRoom::HeightPixels(), 0);
  Settle();
  EXPECT_EQ(BannerRoom::HeightPixels(), 0);
}

TEST_F(AdManager, TheServersSwitchesTakeEffectAtOnce) {
  Start();
  AskForBanner();
  ASSERT_THAT(Banners(), SizeIs(1));
  EventsMngr::ServerSaidSetBannerAds(false);
  // No step in between: the banner goes during the event itself.
  EXPECT_THAT(Banners(), IsEmpty());
  AskForBanner();
  EXPECT_THAT(Banners(), IsEmpty());

  EventsMngr::SendShowInterstitialBannerAd(true, true);
  ASSERT_THAT(Banners(), SizeIs(1));
  // The ad on the screen must go, and the next request must bring none although it is forced.
  EventsMngr::ServerSaidSetInterstitialBannerAds(false);
  EventsMngr::SendShowInterstitialBannerAd(true, true);
  EXPECT_THAT(Banners(), IsEmpty());
}

TEST_F(AdManager, AStoredSwitchHoldsUntilTheServerLiftsIt) {
  Preset("AllowBannerAds", false);
  Launch();
  EXPECT_FALSE(QAdsManager::IsBannerAdsEnabled());
  // While banners are switched off, the unit has no ad system yet.
  EXPECT_FALSE(ads().SelectedBannerAds[0].AdSystem);

  Wait(3);  // both SDKs are up by the time the server allows banners
  auto shown = Tally(AskForBanner);
  EXPECT_EQ(shown["AdMob"] + shown["Vungle"], kRequests);
  EXPECT_GT(shown["Vungle"], 0);
}

TEST_F(AdManager, AdsWaitForTheNetworkAndOutlastItsLoss) {
  setup.adjustServices = [](Services& services) {
    services.Get<AssumedReachability>().SetStatus(Status::Offline);
  };
  Start();
  // A banner may come once the network does, so its room is kept meanwhile.
  EXPECT_GT(BannerRoom::HeightPixels(), 0);
  AskForBanner();
  EventsMngr::SendShowVideoAds();
  Wait(0.1);
  EXPECT_THAT(Banners(), IsEmpty());
  EXPECT_FALSE(VideoIsPlaying());
  const auto unreachable = Tracked("No NetReachability");
  // One report, although both a banner and a video were asked for.
  ASSERT_THAT(unreachable, SizeIs(1));
  EXPECT_THAT(unreachable[0].Keys(),
              ElementsAre("Country", "Level", "AppVersion", "Platform", "AppStore",
                          "CurrentDeviceType", "InternetReachabilityStatus"));
  // What the checker said when the manager was made: it had not looked yet.
  EXPECT_EQ(unreachable[0]["InternetReachabilityStatus"], "PendingVerification");

  // Offline in the middle is the case that matters: once the networks have started, banners keep
  // coming without a connection.
  for (const Status status : {Status::NetVerified, Status::Offline, Status::NetVerified}) {
    Use<AssumedReachability>().SetStatus(status);
    Wait(0.1);
    AskForBanner();
    EXPECT_THAT(Banners(), SizeIs(1));
  }
  EventsMngr::SendShowVideoAds();
  Wait(StandInVideo::kLengthSeconds + 1);
  const auto watched = Tracked("Video Ads");
  ASSERT_THAT(watched, SizeIs(1));
  EXPECT_THAT(watched[0].Keys(),
              ElementsAre("AdsProvider", "Completed", "Clicked", "Value", "Currency", "Precision",
                          "Country", "Level", "AppVersion", "Platform", "AppStore"));
}

TEST_F(AdManager, NetworksThatDidNotStartAreTriedAgainOnReconnecting) {
  // Two different ways of not starting, since the retry has to cover both.
  setup.adjustServices = [](Services& services) {
    services.Get<AdMobStandIn>().starting = Outcome::Silent;
    services.Get<VungleStandIn>().starting = Outcome::Fail;
  };
  Start();
  EXPECT_FALSE(ads().IsVideoAdAvailable());

  admob().starting = vungle().starting = Outcome::Succeed;
  // Passing through Error first makes the verified status a change, so that it counts as
  // reconnecting.
  for (const Status status : {Status::Error, Status::NetVerified}) {
    Use<AssumedReachability>().SetStatus(status);
    Wait(0.1);
  }
  EXPECT_TRUE(ads().IsVideoAdAvailable());
  EXPECT_EQ(vungle().ccpaConsent, platform::Vungle::Consent::Accepted);
}

TEST_F(AdManager, AMutedGameGetsSilentAds) {
  Preset("Mute", 1);
  Start();
  EXPECT_TRUE(admob().muted);
  // Vungle has the sole video unit, so the request below has to reach it.
  Replace({{}, {}, {Unit<VideoRewardAdUnit>(kVungle)}});
  EventsMngr::SendShowVideoAds();
  EXPECT_FALSE(vungle().soundEnabled);
}

}  // namespace
}  // namespace lollimar
