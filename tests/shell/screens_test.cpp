/*
 * Builds a small set of pages with timed panels and checks how page changes, the page stack, panel
 * animations and the banner events behave. Load makes a new scene from the current device, display
 * and badgeOnPause values, so a test that changes them calls it again. Show changes the page and
 * lets its animations end; a test that calls ShowPage directly stays inside them on purpose. The
 * count of running animations is shared by all panels, and while it is above zero page changes are
 * refused.
 */
#include <gmock/gmock.h>

#include <optional>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "events/events_mngr.h"
#include "shell/device/xaqobject.h"
#include "shell/screens/cpanel.h"
#include "shell/screens/ui_assistant.h"
#include "support/bare_scene.h"

namespace lollimar {
namespace {

using platform::RuntimePlatform;
using testing::ElementsAre;

// Four pages, each of one panel that takes half a second to show or hide.
struct Screens : BareScene {
  // Runs before each test and again within some. It points ui at the new assistant, so panels and
  // subscriptions from an earlier Load must not be used afterwards.
  void Load() {
    NewScene();
    scene->Load([this] {
      Make<XAQOBJECT>();
      ui = Make<UIAssistant>();
      for (const std::string name : {"LevelList", "Field", "Pause", "Loading"}) {
        CPanel& panel =
            AddPanel(ui->object(), name, ClipBuilder(0.5F).Build(), ClipBuilder(0.5F).Build());
        ui->pages.push_back({.name = name,
                             .panels = {panel},
                             .default_page = name == "LevelList",
                             .timeScale = name == "Pause" ? 0.0F : 1.0F});
        // A panel inside it, which fades for longer than the pause panel takes to hide.
        if (badgeOnPause && name == "Pause") {
          ui->pages.back().panels.emplace_back(
              AddPanel(panel.object(), "Badge",
                       ClipBuilder(1).Track("", Property::Opacity, {{0, 0}, {1, 1}}).Build(),
                       ClipBuilder(1).Track("", Property::Opacity, {{0, 1}, {1, 0}}).Build()));
        }
      }
    });
  }
  // A hidden panel that shows with the clip `in` and hides with `out`.
  static CPanel& AddPanel(Object& parent, const std::string& name, ClipPtr in, ClipPtr out) {
    Object& object = parent.AddChild(name);
    // Hidden before its clips and panel are added, so it appears when a page asks for it and not
    // while being built.
    object.SetActive(false);
    object.Add<Animator>().AddClip("In", std::move(in)).AddClip("Out", std::move(out));
    auto& panel = object.Add<CPanel>();
    panel.show = "In";
    panel.hide = "Out";
    return panel;
  }
  void SetUp() override { Load(); }
  void Show(const std::string& page, const std::string& origin = {}) {
    ui->ShowPage(page, origin);
    // One second outlasts the half-second clips, so the next change isn't refused as too early.
    Pass(1);
  }
  CPanel& Panel(const char* name) { return ui->object().Find(name)->Require<CPanel>(); }

  Handle<UIAssistant> ui;
  bool badgeOnPause = false;
};

TEST_F(Screens, PagesStackAndUnstackEvenWhileTimeStandsStill) {
  Show("Field");
  Show("Pause", "FieldButton");
  EXPECT_EQ(Time::Scale(), 0);
  // The origin is stored under another name than it was given: "FieldButton" becomes
  // "InGameButton".
  EXPECT_EQ(Panel("Pause").OriginOfCall, "InGameButton");
  EXPECT_FALSE(Panel("Field").object().activeSelf());

  ui->ShowWithoutAddToStack("Loading");
  Pass(1);
  // Loading was kept off the stack, so going back by 0 returns to its top, Pause, and removes
  // nothing.
  ui->ShowPreviousPage(0);
  Pass(1);
  EXPECT_EQ(ui->GetCurrentPage(), "Pause");
  EXPECT_THAT(ui->backStack(), ElementsAre("LevelList", "Field", "Pause"));

  // Seven is more than the three pages stacked. The step back ends at the default page with an
  // empty stack instead of failing.
  ui->ShowPreviousPage(7);
  EXPECT_EQ(ui->GetCurrentPage(), "LevelList");
  EXPECT_TRUE(ui->backStack().empty());
}

TEST_F(Screens, ChangesDuringAnAnimationAreIgnoredAndCostTheStackNothing) {
  Show("Field");
  ui->ShowPage("Pause");
  // No time has passed since Pause was asked for, so its panels are still moving. Both calls are
  // dropped, and the stack must neither gain Loading nor lose Pause.
  ui->ShowPage("Loading");
  ui->ShowPreviousPage();
  EXPECT_EQ(ui->GetCurrentPage(), "Pause");
  EXPECT_THAT(ui->backStack(), ElementsAre("LevelList", "Field", "Pause"));
}

TEST_F(Screens, AFrozenPanelStaysAndAnUnknownPageChangesNothing) {
  log.ExpectError("ShowPage - unable to find page: Nowhere");
  // A frozen panel is left out of the hiding, so LevelList stays active beneath Field.
  ui->FreezPanel("LevelList", true);
  Show("Field");
  Show("Nowhere");
  EXPECT_EQ(ui->GetCurrentPage(), "Field");
  EXPECT_TRUE(Panel("LevelList").object().activeSelf());
}

TEST_F(Screens, APanelCutShortNeverBlocksLaterPages) {
  log.ExpectError("no clip named 'Missing'");
  Panel("Loading").show = "Missing";
  for (const char* name : {"Field", "Pause", "Loading"}) ui->SetPanelVisible(name, true);
  // Three panels were asked to show but two are counted: Loading has no clip of that name, so it
  // must not hold a place in the count.
  EXPECT_EQ(*CPanel::uiAnimation, 2);
  // One panel is switched off and one destroyed halfway through its clip. Each has to give its
  // place in the count back, or the count would stay above zero and later page changes would be
  // refused.
  Panel("Field").object().SetActive(false);
  Panel("Pause").object().Destroy();
  Step();
  EXPECT_EQ(*CPanel::uiAnimation, 0);
}

// Hiding the pause panel cuts its badge's fade short.
TEST_F(Screens, APanelCutShortWithThePanelAroundItComesBackWhole) {
  badgeOnPause = true;
  Load();
  for (const char* page : {"Pause", "Field", "Pause"}) {
    Show(page);
    // Together with Show this makes three seconds, enough for the badge's one-second fade as well.
    Pass(2);
  }
  const Object& badge = *Panel("Pause").object().Find("Badge");
  EXPECT_TRUE(badge.activeInScene());
  // The pause panel is gone after half a second, when the badge is about half faded. On return the
  // badge has to reach full opacity, not stay where it was cut off.
  EXPECT_FLOAT_EQ(badge.opacity, 1);
}

TEST_F(Screens, TheBannerFollowsTheDeviceAndThePage) {
  const struct {
    RuntimePlatform platform;
    Vec2 size;
    float density;
    const char* page;
    bool banner;
  } cases[] = {
      {RuntimePlatform::WSAPlayerX64, {1280, 720}, 96, "Field", true},
      {RuntimePlatform::WSAPlayerX64, {1280, 720}, 96, "Pause", false},
      {RuntimePlatform::WSAPlayerX64, {540, 960}, 96, "Pause", true},
      {RuntimePlatform::WSAPlayerX64, {1130, 1000}, 96, "Field", false},
      {RuntimePlatform::WSAPlayerX64, {1131, 1000}, 96, "Field", true},
      {RuntimePlatform::WSAPlayerX64, {800, 800}, 96, "Loading", true},
      {RuntimePlatform::Android, {1280, 720}, 147, "Field", true},
      {RuntimePlatform::Android, {1280, 720}, 245, "Field", false},
      {RuntimePlatform::Android, {540, 960}, 245, "Loading", true},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(&each - cases);
    device.given.platform = each.platform;
    display.size = each.size;
    display.density = each.density;
    Load();
    // Stays empty if no event comes, so silence isn't mistaken for an event that says false.
    std::optional<bool> banner;
    bool forced = false;
    EventsMngr::OnShowBannerAds.Subscribe(ui.get(), [&](bool show) { banner = show; });
    EventsMngr::OnShowInterstitialBannerAd.Subscribe(ui.get(), [&](bool, bool f) { forced = f; });
    Show(each.page);
    EXPECT_EQ(banner, each.banner);
    EXPECT_EQ(forced,
              each.platform == RuntimePlatform::Android && each.page == std::string("Loading"));
  }
}

// The class the window opens in is the last one seen, so even its first turn reruns the banner
// rule.
TEST_F(Screens, EachChangeOfOrientationClassIsAnnouncedAndRerunsTheBannerRule) {
  const struct {
    Vec2 opened;
    const char* page;
    std::vector<Vec2> sizes;
    int turns;
    std::optional<bool> banner;
  } cases[] = {
      {{540, 960}, "Field", {{541, 960}, {960, 540}, {1000, 540}}, 1, true},
      {{1280, 720}, "Field", {{540, 960}}, 1, false},
      {{800, 800}, "Pause", {{540, 960}}, 1, true},
      {{1280, 720}, "Pause", {{1300, 720}, {1300, 800}}, 0, std::nullopt},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(&each - cases);
    display.size = each.opened;
    Load();
    Show(each.page);
    // Subscribes after the page is shown, so the banner event that the page itself causes isn't
    // taken for one caused by a turn.
    int turns = 0;
    std::optional<bool> banner;
    EventsMngr::OnDeviceOrientationChanged.Subscribe(ui.get(), [&turns] { ++turns; });
    EventsMngr::OnShowBannerAds.Subscribe(ui.get(), [&](bool show) { banner = show; });
    for (const Vec2 size : each.sizes) {
      display.size = size;
      Step();
    }
    EXPECT_EQ(turns, each.turns);
    EXPECT_EQ(banner, each.banner);
  }
}

TEST_F(Screens, TheWindowsBuildIsReadOnlyFromAWindows10Text) {
  const std::pair<const char*, int> cases[] = {
      {"Windows 10 (10.0.17763) 64bit", 17763}, {"Windows 8.1 (6.3.9600)", 0}, {"Windows 10 (", 0}};
  for (const auto& [system, build] : cases) {
    device.given.operatingSystem = system;
    EXPECT_EQ(XAQOBJECT::Windows10Build(), build) << system;
  }
}

}  // namespace
}  // namespace lollimar
