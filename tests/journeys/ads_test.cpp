// Ads as a player meets them.
#include <gmock/gmock.h>

#include "ads/ads_journey.h"
#include "ads/video_allowance.h"
#include "board/field/slot.h"
#include "board/view/game_camera.h"
#include "desktop/sdl/sdl_backends.h"
#include "engine/services/preferences.h"
#include "engine/ui/graphics.h"
#include "engine/ui/widgets.h"
#include "play/session_assistant.h"
#include "shell/startup/project_parameters.h"
#include "standins/ads/video.h"
#include "standins/analytics.h"

namespace lollimar {
namespace {

constexpr double kPastTheVideoSeconds = StandInVideo::kLengthSeconds + 0.5;

class VideoContinue : public AdsJourney {
 protected:
  void ExpectPlayWith(int moves) {
    Settle();
    EXPECT_EQ(Page(), "Field");
    EXPECT_EQ(session().movesCount, moves);
    EXPECT_TRUE(session().CanSwap(ChipAt(0, 2), ChipAt(1, 2)));
    Tap("Pause");
    EXPECT_EQ(Page(), "Pause");
  }

  // Through the note on a skipped video, if that comes.
  void PayInstead() {
    game().WaitUntil(
        "the offer", [this] { return Page() != "Field"; }, kLongestVideoSeconds + 5);
    Settle();
    if (HasButton("OK")) Tap("OK");
    WaitForPage("NoMoreMoves");
    EXPECT_FALSE(Shows("Free"));
    EXPECT_FALSE(HasButton("AboutVideo"));
    Do("give coin 8");
    Tap("Continue");
    ExpectPlayWith(5);
  }
};

TEST_F(VideoContinue, AWatchedVideoBringsThreeMoves) {
  RunOutOfMoves();
  EXPECT_TRUE(Shows("Free"));
  Tap("Continue");
  EXPECT_EQ(Buttons(), (Names{"VisitAdvertiser", "Close"}));
  Wait(kPastTheVideoSeconds);
  ExpectPlayWith(3);
  EXPECT_EQ(Saved(VideoAllowance::kDayCountKey), platform::PreferenceValue(1));
}

TEST_F(VideoContinue, AClickedVideoBringsFourAndWhatItPaidReachesAnalytics) {
  RunOutOfMoves();
  Tap("AboutVideo");
  Tap("Watch");
  Tap("VisitAdvertiser");
  Wait(kPastTheVideoSeconds);
  ExpectPlayWith(4);
  const auto report = Use<LoggedAnalytics>().Named("Video Ads").at(0);
  EXPECT_EQ(report["AdsProvider"], "AdMob");
  EXPECT_EQ(report["Clicked"], "True");
  EXPECT_EQ(report["Value"], std::to_string(AdMobStandIn::kClickValue));
  EXPECT_EQ(report["Precision"], "Estimated");
}

TEST_F(VideoContinue, AVideoClosedEarlyLeadsBackToThePriceAndCountsForNothing) {
  RunOutOfMoves();
  Tap("Continue");
  Do("tap Close");
  PayInstead();
  EXPECT_EQ(Prefs().GetInt(VideoAllowance::kDayCountKey), 0);
}

TEST_F(VideoContinue, VungleAsksThePlayerToStay) {
  setup.options.platform = Platform::WindowsStore;
  RunOutOfMoves();
  Tap("Continue");
  Tap("Close");
  Wait(kPastTheVideoSeconds);
  EXPECT_TRUE(Shows("You need to complete the video"));
  Tap("KeepWatching");
  Wait(kPastTheVideoSeconds);
  ExpectPlayWith(3);
}

TEST_F(VideoContinue, ANetworkThatLetsThePlayerDownBlocksNeitherPlayNorThePauseMenu) {
  for (const Platform platform : {Platform::Android, Platform::WindowsStore}) {
    for (const Outcome outcome :
         {Outcome::Fail, Outcome::Cancel, Outcome::Silent, Outcome::Succeed}) {
      SCOPED_TRACE(testing::Message() << static_cast<int>(platform) << static_cast<int>(outcome));
      setup.options.platform = platform;
      RunOutOfMoves();
      admob().showing = vungle().showing = outcome;
      admob().reportsEndings = vungle().reportsEndings = outcome != Outcome::Succeed;
      Do("tap Continue");
      PayInstead();
    }
  }
}

TEST_F(VideoContinue, WithoutAVideoTheOfferAsksForCoinsFromTheStart) {
  for (const Outcome outcome : {Outcome::Fail, Outcome::Silent}) {
    setup.adjustServices = [outcome](Services& services) {
      services.Get<AdMobStandIn>().loading = outcome;
      services.Get<VungleStandIn>().loading = outcome;
    };
    RunOutOfMoves();
    EXPECT_THAT(Banners(), testing::IsEmpty());
    PayInstead();
  }
}

struct Device {
  const char* name;
  Platform platform;
  WindowSize size;
  float dotsPerInch;
  bool onPopups;
  bool onField;
};

void PrintTo(const Device& device, std::ostream* out) { *out << device.name; }

class BannerRoomOn : public AdsJourney, public testing::WithParamInterface<Device> {
 protected:
  static bool Overlap(const Box& a, const Box& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
  }

  // Every button, dimmed ones too, every popup's card and every cell. The map scrolls, so its
  // levels do not count.
  std::vector<std::pair<std::string, Box>> ThingsToKeepClear() {
    std::vector<std::pair<std::string, Box>> things;
    for (const PointerHandler* widget : game().scene().FindAll<PointerHandler>()) {
      const Object& object = widget->object();
      if (object.GetInParents<Canvas>())
        things.emplace_back(object.name, object.rect()->WorldBox());
    }
    for (const Image* image : game().scene().FindAll<Image>()) {
      const Object& object = image->object();
      if (object.name == "Card") things.emplace_back("a card", object.rect()->WorldBox());
    }
    const auto& camera =
        game().scene().FindFirst<GameCamera>(Object::Among::All)->object().Require<Camera>();
    const Vec2 half(ProjectParameters::main->slot_offset / 2);
    for (const Slot* slot : game().scene().FindAll<Slot>()) {
      const Vec2 center = slot->object().position();
      things.emplace_back(
          "a cell", Box{camera.WorldToScreen(center - half), camera.WorldToScreen(center + half)});
    }
    return things;
  }

  void Check(const std::string& page, bool hasBanner) {
    SCOPED_TRACE(page);
    WaitForPage(page);
    EXPECT_EQ(Banners().size(), hasBanner ? 1 : 0);
    // Sharing a screenshot asks for a banner wherever it is done. Many draws show every network's.
    for (int draw = 0; draw < 20 && (hasBanner || page == "YouWin"); ++draw) {
      EventsMngr::SendShowBannerAds(true);
      const Box banner = game().scene().FindFirst<BannerCanvas>()->ScreenBox();
      for (const auto& [name, box] : ThingsToKeepClear())
        ASSERT_FALSE(Overlap(banner, box)) << name;
    }
  }
};

TEST_P(BannerRoomOn, NoBannerCoversTheBoardOrAButton) {
  const Device& device = GetParam();
  setup.options.platform = device.platform;
  setup.options.size = device.size;
  setup.adjustServices = [&device](Services& services) {
    services.Get<desktop::OffscreenDisplay>().SetDotsPerInch(device.dotsPerInch);
  };
  Rows rows(10, "? ? ? ? ? ? ? ? ?");
  rows.front() = "?v ?v ?v ?v ?v ?v ?v ?v ?v";
  Design(rows, R"("limit": 1)");
  Start();
  Check("LevelList", false);
  Do("give live 0");
  Do("level 1");
  Check("NotEnoughLifes", device.onPopups);
  Tap("Close");
  Do("give live 5");
  Do("level 1");
  Check("LevelSelectedPopup", device.onPopups);
  Tap("Info");
  Check("TargetModeDescription", device.onPopups);
  Tap("Close");
  Tap("Start");
  Check("Field", device.onField);
  Tap("Pause");
  Check("Pause", device.onPopups);
  Tap("Resume");
  Do("autoplay");
  Check("NoMoreMoves", device.onPopups);
  Tap("Decline");
  Check("YouLose", device.onPopups);

  Play({"r r g r"}, R"("limit": 1, "firstStarScore": 1)");
  Do("swipe 3 0 Left");
  Check("YouWin", device.onPopups);
}

INSTANTIATE_TEST_SUITE_P(
    , BannerRoomOn,
    testing::Values(Device{"SmallPhone", Platform::Android, {360, 640}, 160, true, false},
                    Device{"SharpPhone", Platform::IOS, {1080, 2340}, 420, true, false},
                    Device{"PhoneOnItsSide", Platform::Android, {800, 400}, 160, true, false},
                    Device{"Tablet", Platform::IOS, {768, 1024}, 132, true, false},
                    Device{"TabletOnItsSide", Platform::Android, {1280, 800}, 150, true, true},
                    Device{"SquareTablet", Platform::Android, {840, 800}, 96, true, true},
                    Device{"WideWindow", Platform::WindowsStore, {1280, 720}, 96, false, true},
                    Device{"SmallWindow", Platform::WindowsStore, {640, 400}, 96, false, true},
                    Device{"TallWindow", Platform::WindowsStore, {540, 960}, 96, true, false}),
    testing::PrintToStringParamName());

// As the developers' panel does: the video is nobody's continue, so skipping it explains nothing.
TEST_F(AdsJourney, AVideoSkippedAwayFromALevelLeavesTheMapAlone) {
  Start();
  game().WaitUntil("a video", [] { return *SessionAssistant::InterstitialVideoAdReady; });
  EventsMngr::SendShowVideoAds();
  game().WaitUntil("the video", [this] { return VideoIsPlaying(); });
  Tap("Close");
  Wait(2);
  Settle();
  EXPECT_EQ(Page(), "LevelList");
}

TEST_F(AdsJourney, TheLoadingPageShowsARectangleThatLeavesWithIt) {
  for (const Platform platform : {Platform::Android, Platform::IOS, Platform::WindowsStore}) {
    setup.options.platform = platform;
    Start();
    if (platform != Platform::Android) Do("unlock 21");
    Do("level 1");
    Settle();
    Do("tap Start");
    game().WaitUntil("the curtain", [this] { return Page() == "Loading"; });
    ASSERT_EQ(Banners().size(), 1);
    EXPECT_EQ(game().scene().FindFirst<BannerCanvas>()->ScreenBox(), (Box{{120, 0}, {420, 250}}));
    WaitForPage("Field");
    EXPECT_THAT(Banners(), testing::IsEmpty());
  }
}

}  // namespace
}  // namespace lollimar
