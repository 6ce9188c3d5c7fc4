// Ads as a player meets them.
#include <gmock/gmock.h>

#include "ads/ads_journey.h"
#include "ads/video_allowance.h"
#include "board/field/slot.h"
#include "board/view/game_camera.h"
#include "desktop/sdl/sdl_backends.h"
#include "engine/core/log_listener.h"
#include "engine/services/preferences.h"
#include "engine/ui/graphics.h"
#include "engine/ui/widgets.h"
#include "play/session_assistant.h"
#include "shell/layout/banner_room.h"
#include "shell/screens/cpanel.h"
#include "shell/startup/project_parameters.h"
#include "standins/ads/video.h"
#include "standins/analytics.h"

namespace lollimar {
namespace {

constexpr double kPastTheVideoSeconds = StandInVideo::kLengthSeconds + 0.5;

// The steps shared by the tests of the offer to continue a lost level. Each test runs out of
// moves, takes the offer one way or another, and ends in ExpectPlayWith, directly or through
// PayInstead.
class VideoContinue : public AdsJourney {
 protected:
  // Besides the number of moves this checks that play really goes on: a swap is possible and the
  // pause menu opens, so nothing left over from the video holds the board. It leaves the game on
  // the Pause page.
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
    // The limit is the longest video and 5 seconds more, so a network that never answers must be
    // given up by the game within that time.
    game().WaitUntil(
        "the offer", [this] { return Page() != "Field"; }, kLongestVideoSeconds + 5);
    Settle();
    if (HasButton("OK")) Tap("OK");
    WaitForPage("NoMoreMoves");
    EXPECT_FALSE(Shows("Free"));
    EXPECT_FALSE(HasButton("AboutVideo"));
    // The coins let the player pay, and a paid continue brings 5 moves, against 3 for a watched
    // video and 4 for a clicked one.
    Do("give coin 8");
    Tap("Continue");
    ExpectPlayWith(5);
  }
};

TEST_F(VideoContinue, AWatchedVideoBringsThreeMoves) {
  RunOutOfMoves();
  EXPECT_TRUE(Shows("Free"));
  Tap("Continue");
  // While the video plays its own two buttons are the only ones, so none of the game's can be
  // pressed beneath it.
  EXPECT_EQ(Buttons(), (Names{"VisitAdvertiser", "Close"}));
  Wait(kPastTheVideoSeconds);
  ExpectPlayWith(3);
  // The watched video is counted in the saved preferences against the day's allowance.
  EXPECT_EQ(Saved(VideoAllowance::kDayCountKey), platform::PreferenceValue(1));
}

TEST_F(VideoContinue, AClickedVideoBringsFourAndWhatItPaidReachesAnalytics) {
  RunOutOfMoves();
  Tap("AboutVideo");
  Tap("Watch");
  Tap("VisitAdvertiser");
  Wait(kPastTheVideoSeconds);
  ExpectPlayWith(4);
  // Throws when no such report was logged, which fails the test. The values in a report are text,
  // hence the conversion of the number below.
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
  // The allowance is untouched, so the player has not lost a video by closing one.
  EXPECT_EQ(Prefs().GetInt(VideoAllowance::kDayCountKey), 0);
}

TEST_F(VideoContinue, VungleAsksThePlayerToStay) {
  setup.options.platform = Platform::WindowsStore;
  RunOutOfMoves();
  Tap("Continue");
  Tap("Close");
  // Longer than the video, yet the question still stands: the video does not run out behind it.
  // Only after KeepWatching does it end and bring the full 3 moves.
  Wait(kPastTheVideoSeconds);
  EXPECT_TRUE(Shows("You need to complete the video"));
  Tap("KeepWatching");
  Wait(kPastTheVideoSeconds);
  ExpectPlayWith(3);
}

TEST_F(VideoContinue, ANetworkThatLetsThePlayerDownBlocksNeitherPlayNorThePauseMenu) {
  for (const Platform platform : {Platform::Android, Platform::WindowsStore}) {
    // Succeed is the special case here: the video plays, but its ending is not reported.
    for (const Outcome outcome :
         {Outcome::Fail, Outcome::Cancel, Outcome::Silent, Outcome::Succeed}) {
      SCOPED_TRACE(testing::Message() << static_cast<int>(platform) << static_cast<int>(outcome));
      setup.options.platform = platform;
      RunOutOfMoves();
      // Both networks get the same behaviour, so it does not matter which one the platform uses.
      admob().showing = vungle().showing = outcome;
      admob().reportsEndings = vungle().reportsEndings = outcome != Outcome::Succeed;
      Do("tap Continue");
      PayInstead();
    }
  }
}

TEST_F(VideoContinue, WithoutAVideoTheOfferAsksForCoinsFromTheStart) {
  for (const Outcome outcome : {Outcome::Fail, Outcome::Silent}) {
    // The outcome is captured by value because the function is kept in setup, beyond this turn of
    // the loop.
    setup.adjustServices = [outcome](Services& services) {
      services.Get<AdMobStandIn>().loading = outcome;
      services.Get<VungleStandIn>().loading = outcome;
    };
    RunOutOfMoves();
    // With nothing loaded the offer comes without a banner too, and PayInstead then checks that it
    // names no free video.
    EXPECT_THAT(Banners(), testing::IsEmpty());
    PayInstead();
  }
}

// Through every page of the game that can bring a banner.
class BannerJourney : public AdsJourney {
 protected:
  using Look = std::function<void(const std::string& page)>;

  // The comparisons are strict, so boxes that merely share an edge do not overlap: 0 to 10 and 10
  // to 20 are apart.
  static bool Overlap(const Box& a, const Box& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
  }

  // Every button below it, dimmed ones too, and every card. The map scrolls, so its levels do not
  // count.
  static std::vector<std::pair<std::string, Box>> ThingsBelow(const Object& root) {
    std::vector<std::pair<std::string, Box>> things;
    for (const PointerHandler* widget : root.GetAll<PointerHandler>()) {
      const Object& object = widget->object();
      // Handlers outside a canvas are passed over, as they are part of the world and not of a
      // page.
      if (object.GetInParents<Canvas>())
        things.emplace_back(object.name, object.rect()->WorldBox());
    }
    for (const Image* image : root.GetAll<Image>()) {
      const Object& object = image->object();
      if (object.name == "Card") things.emplace_back("a card", object.rect()->WorldBox());
    }
    return things;
  }
  // Each slot's square on the screen, reaching half a slot's spacing from its centre to every
  // side, so neighbouring cells touch. Without slots the list is empty.
  std::vector<std::pair<std::string, Box>> Cells() {
    std::vector<std::pair<std::string, Box>> cells;
    const auto& camera =
        game().scene().FindFirst<GameCamera>(Object::Among::All)->object().Require<Camera>();
    const Vec2 half(ProjectParameters::main->slot_offset / 2);
    for (const Slot* slot : game().scene().FindAll<Slot>()) {
      const Vec2 center = slot->object().position();
      cells.emplace_back(
          "a cell", Box{camera.WorldToScreen(center - half), camera.WorldToScreen(center + half)});
    }
    return cells;
  }

  // Null when no panel of that name is found; TourWith relies on this to record an empty list for
  // such a page.
  Object* ShownPanel(const std::string& name) {
    for (const CPanel* each : game().scene().FindAll<CPanel>()) {
      if (each->object().name == name) return &each->object();
    }
    return nullptr;
  }

  // For the next start: a new player's save, and a server that allows banners or forbids them.
  void NewSave(bool bannersAllowed) {
    setup.storage = Storage::InMemory();
    if (bannersAllowed) return;
    Preset("AllowBannerAds", false);
    setup.storage.files->Write("server/app_info.json", R"({"Destinations": [
      {"Platform": "Play", "AllowBannerAds": false},
      {"Platform": "Windows10", "AllowBannerAds": false},
      {"Platform": "Windows", "AllowBannerAds": false}]})");
  }

  // Looks at each page once it shows.
  void Tour(const Look& look) {
    const auto at = [&](const std::string& page) {
      // Names the page in any failure that comes from the look.
      SCOPED_TRACE(page);
      WaitForPage(page);
      look(page);
    };
    Rows rows(10, "? ? ? ? ? ? ? ? ?");
    rows.front() = "?v ?v ?v ?v ?v ?v ?v ?v ?v";
    Design(rows, R"("limit": 1)");
    Start();
    at("LevelList");
    Do("give live 0");
    Do("level 1");
    at("NotEnoughLifes");
    Tap("Close");
    Do("give live 5");
    Do("level 1");
    at("LevelSelectedPopup");
    Tap("Info");
    at("TargetModeDescription");
    Tap("Close");
    Tap("Start");
    at("Field");
    Tap("Pause");
    at("Pause");
    Tap("Resume");
    Do("autoplay");
    at("NoMoreMoves");
    Tap("Decline");
    at("YouLose");

    Play({"r r g r"}, R"("limit": 1, "firstStarScore": 1)");
    Do("swipe 3 0 Left");
    at("YouWin");
  }
};

// A screen and the pages on which it gets a banner. Field follows onField, the map never has one,
// and all other pages follow onPopups.
struct Device {
  const char* name;
  Platform platform;
  WindowSize size;
  float dotsPerInch;
  bool onPopups;
  bool onField;
};

// GoogleTest finds this by argument type and PrintToStringParamName makes the test's name from it,
// so each name must be unique and consist of letters, digits or underscores.
void PrintTo(const Device& device, std::ostream* out) { *out << device.name; }

class BannerRoomOn : public BannerJourney, public testing::WithParamInterface<Device> {
 protected:
  // Counts the banners, then draws new ones and compares each with all buttons, cards and cells.
  // Pages without a banner get the count alone, except YouWin.
  void Check(const std::string& page, bool hasBanner) {
    EXPECT_EQ(Banners().size(), hasBanner ? 1 : 0);
    // Sharing a screenshot asks for a banner wherever it is done. Many draws show every network's.
    for (int draw = 0; draw < 20 && (hasBanner || page == "YouWin"); ++draw) {
      EventsMngr::SendShowBannerAds(true);
      const Box banner = game().scene().FindFirst<BannerCanvas>()->ScreenBox();
      std::vector<std::pair<std::string, Box>> things = ThingsBelow(game().scene().root());
      std::ranges::move(Cells(), std::back_inserter(things));
      // The assertion leaves Check at the first overlap, and the name tells what was covered.
      for (const auto& [name, box] : things) ASSERT_FALSE(Overlap(banner, box)) << name;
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
  Tour([&](const std::string& page) {
    // For example, WideWindow expects one banner on Field and none on Pause, while SmallPhone
    // expects the reverse.
    Check(page, page == "Field" ? device.onField : page != "LevelList" && device.onPopups);
  });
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

struct Window {
  const char* name;
  WindowSize size;
  bool popupsKeepRoom;  // for their own banner
  bool levelKeepsRoom;  // for its own, or for that of a popup over it
};

void PrintTo(const Window& window, std::ostream* out) { *out << window.name; }

// Where no banner can come, a page stands pixel for pixel where it stands with banners forbidden.
class RoomInAWindow : public BannerJourney, public testing::WithParamInterface<Window> {
 protected:
  using Places = std::vector<std::pair<std::string, Box>>;
  // What stands on each page: its popup, the level beneath, and the map's displays.
  struct Seen {
    std::map<std::string, Places> popup, level, map;
  };

  // Makes one whole tour with a new save and records where things stand on each page. The test
  // compares two such records, so everything but the permission must be the same in both.
  Seen TourWith(bool bannersAllowed) {
    NewSave(bannersAllowed);
    Seen seen;
    Tour([&](const std::string& page) {
      // Panels must have stopped moving, or the boxes would depend on the moment they were read.
      Settle();
      const auto below = [this](const std::string& name) {
        Object* panel = ShownPanel(name);
        return panel != nullptr ? ThingsBelow(*panel) : Places{};
      };
      if (page != "LevelList" && page != "Field") seen.popup[page] = below(page);
      seen.map[page] = below("MapHud");
      Places level = below("FieldDisplays");
      std::ranges::move(below("FieldControls"), std::back_inserter(level));
      // Cells are added only where the level's own displays or controls were found. An empty list
      // therefore means that the page has no level beneath it.
      if (!level.empty()) std::ranges::move(Cells(), std::back_inserter(level));
      seen.level[page] = level;
    });
    // Makes sure that the permission took effect; two tours under the same rule would match
    // without proving anything.
    EXPECT_EQ(BannerRoom::HeightPixels() > 0, bannersAllowed);
    return seen;
  }
};

TEST_P(RoomInAWindow, IsKeptOnlyWhereABannerCanCome) {
  const Window& window = GetParam();
  setup.options.platform = Platform::WindowsStore;
  setup.options.size = window.size;
  // The tour without banners is the measure: it shows where things stand when no room is kept.
  const Seen forbidden = TourWith(false);
  const Seen allowed = TourWith(true);

  for (const auto& [page, places] : forbidden.popup) {
    // Two empty lists would be equal, so a popup that was not found must not pass.
    ASSERT_FALSE(places.empty()) << page;
    if (!window.popupsKeepRoom) {
      EXPECT_EQ(allowed.popup.at(page), places) << page;
    }
  }
  for (const auto& [page, places] : forbidden.map) {
    // The map's displays make room along with the popups over them, but never on the map's own
    // page. Where room is kept, nothing is compared.
    const bool kept = page != "LevelList" && window.popupsKeepRoom;
    if (!kept) {
      EXPECT_EQ(allowed.map.at(page), places) << page;
    }
  }
  int levelPages = 0;
  for (const auto& [page, places] : forbidden.level) {
    if (places.empty()) continue;
    ++levelPages;
    // This goes both ways: where the level keeps room its things must have moved, and elsewhere
    // they must not. In Tall the popups keep room, so the level does as well; in Wide only the
    // level does.
    EXPECT_EQ(allowed.level.at(page) != places, window.levelKeepsRoom) << page;
  }
  // Guards the loop above, which skips pages without a level and would pass if it skipped them
  // all.
  EXPECT_EQ(levelPages, 3);  // the level, its pause and its offer
}

INSTANTIATE_TEST_SUITE_P(, RoomInAWindow,
                         testing::Values(Window{"Square", {800, 800}, false, false},
                                         Window{"Wide", {640, 360}, false, true},
                                         Window{"Large", {2048, 1536}, false, true},
                                         Window{"Tall", {540, 960}, true, true}),
                         testing::PrintToStringParamName());

// There popups follow one another and stand alike: each keeps the room, whether its page has a
// banner or not.
TEST_F(BannerJourney, OnATabletEveryPopupKeepsTheRoom) {
  setup.options.size = {1280, 800};
  std::vector<Box> cards;
  for (const bool allowed : {true, false}) {
    NewSave(allowed);
    Start();
    Tap("Settings");
    Object* panel = ShownPanel("Settings");
    ASSERT_NE(panel, nullptr);
    // The box is stored by value, because the next turn starts another game.
    cards.push_back(panel->Find("Frame/Fitted/Card")->rect()->WorldBox());
  }
  // The first card stood with banners allowed and the second with them forbidden, so a difference
  // means that room was kept.
  EXPECT_NE(cards[0], cards[1]);
}

// As the level it goes back to brings its banner.
TEST_F(BannerJourney, APopupLeavesFromWhereItStood) {
  setup.options.platform = Platform::WindowsStore;
  // In this wide window the level has a banner and its popups have none, so the room changes just
  // as the popup closes.
  setup.options.size = {640, 360};
  Play({"r r g r"});
  Tap("Pause");
  const Rect& frame = *ShownPanel("Pause")->Find("Frame")->rect();
  // A copy, as frame refers to the live object and would show any move on both sides of the
  // comparison.
  const Vec2 place = frame.anchoredPosition;
  Do("tap Resume");
  Wait(0.05);
  // The popup must still be on its way out; once hidden, its place would prove nothing.
  ASSERT_TRUE(frame.object().activeInScene());
  EXPECT_EQ(frame.anchoredPosition, place);
  WaitForPage("Field");
  EXPECT_EQ(Banners().size(), 1U);
}

// Asking whether a banner belongs on a page logs nothing: only the rule's run on a page does.
TEST_F(AdsJourney, TheSquareWindowsMissingBannerIsLoggedOncePerLoadingPage) {
  setup.options.platform = Platform::WindowsStore;
  setup.options.size = {800, 800};
  int lines = 0;
  // Counts only this exact text, and listens before the level loads so that the first line is not
  // missed.
  const Log::Listener listener([&lines](const Log::Entry& entry) {
    lines += entry.text == "Ad for Square Screen Not implemented yet!" ? 1 : 0;
  });
  Play({"r r g r"});
  EXPECT_EQ(lines, 1);
}

// As the developers' panel does: the video is nobody's continue, so skipping it explains nothing.
TEST_F(AdsJourney, AVideoSkippedAwayFromALevelLeavesTheMapAlone) {
  Start();
  game().WaitUntil("a video", [] { return *SessionAssistant::InterstitialVideoAdReady; });
  EventsMngr::SendShowVideoAds();
  game().WaitUntil("the video", [this] { return VideoIsPlaying(); });
  Tap("Close");
  // Gives a note about the skipped video time to appear, if one were to come.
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
    // The loading page passes by itself, so it is caught as soon as it shows and its banner is
    // checked before anything else is awaited.
    game().WaitUntil("the curtain", [this] { return Page() == "Loading"; });
    ASSERT_EQ(Banners().size(), 1);
    // The rectangle is 300 by 250 pixels, from x 120 to 420, and starts at y 0.
    EXPECT_EQ(game().scene().FindFirst<BannerCanvas>()->ScreenBox(), (Box{{120, 0}, {420, 250}}));
    WaitForPage("Field");
    EXPECT_THAT(Banners(), testing::IsEmpty());
  }
}

}  // namespace
}  // namespace lollimar
