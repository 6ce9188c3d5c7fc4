/*
 * Plays the level map through pointer, wheel and key events and checks where levels land on the
 * screen, which areas exist and which page is open. SpotOf turns a level into a screen point,
 * InView and Covered judge the view by such points, and Point sends the raw events that drags,
 * presses and pinches are made of. The tests share the game's current map, camera and local
 * profile, so a test that needs another starting level writes it to the profile and restarts.
 * Positions are read again after each change, because scrolling, zooming and resizing all move
 * them.
 */
#include "shell/map/level_map.h"

#include <array>

#include "board/levels/level.h"
#include "board/view/field_area.h"
#include "engine/animation/animator.h"
#include "engine/graphics/camera.h"
#include "engine/services/screen.h"
#include "engine/ui/graphics.h"
#include "play/displays/score_stars.h"
#include "profile/profile_assistant.h"
#include "shell/map/level_button.h"
#include "shell/map/map_location.h"
#include "support/journey.h"

namespace lollimar {
namespace {

using platform::PointerEvent;
using enum PointerEvent::Action;

// Portrait, landscape, square and a very tall strip, so that both width and height get to be the
// tight side.
constexpr WindowSize kShapes[] = {{540, 960}, {1280, 720}, {800, 800}, {300, 1400}};

struct MapJourney : Journey {
  // The three helpers look their object up on each call, so no reference is held across a restart.
  static LevelMap& Map() { return *LevelMap::main; }
  static Camera& Eye() { return *Map().mapCamera; }
  static UserProfile& Player() { return *ProfileAssistant::main->local_profile; }

  static Vec2 SpotOf(int level) {
    const int area = Map().LocationOf(level).number;
    // The area's entry counts the levels before it. If area 1 has 20, level 21 gets index 0, its
    // first spot. The area has to be live, as the next line looks it up in locationsList.
    const int index = level - Map().locationLevelNumber.at(area) - 1;
    return Eye().WorldToScreen(Map().locationsList.at(area)->Spot(index)->position());
  }
  static bool InView(int level) {
    // Keeps 40 clear at the bottom, top and right, so a button that is half off the screen doesn't
    // count as in view.
    return Box{{0, 40}, Screen::Size() - 40.0F}.Contains(SpotOf(level));
  }

  // The live areas join up and reach from the bottom of the screen to the top.
  static bool Covered() {
    float reached = 0;
    for (const auto& [number, area] : Map().locationsList) {
      // Relies on the areas coming in order from the bottom up. With 500 reached so far, an area
      // that starts at 500.05 still joins on, while one at 501 leaves a gap and fails. The 0.1
      // absorbs rounding.
      if (Eye().WorldToScreen(area->object().position()).y > reached + 0.1F) return false;
      reached = std::max(reached, Eye().WorldToScreen(area->nextLocationConnector->position()).y);
    }
    return reached > Screen::Size().y - 0.1F;
  }

  // The pointer defaults to the mouse; the pinch passes 0 and 1 to have two fingers down at once.
  void Point(PointerEvent::Action action, Vec2 at, int pointer = PointerEvent::kMouse) {
    game().Send(PointerEvent{.action = action, .pointer = pointer, .position = at});
  }
  void ReturnAtLevel(int level) {
    Player().current_level = level;
    Restart();
  }
};

TEST_F(MapJourney, OpensOnThePlayersLevelAndKeepsItInViewThroughResizes) {
  Start();
  // Levels 20 and 21 lie on either side of the border between the first two areas, where an index
  // off by one would show.
  for (const auto& [level, area] : {std::pair(1, 0), {20, 0}, {21, 1}, {100, 4}}) {
    ReturnAtLevel(level);
    EXPECT_EQ(Map().LocationOf(level).number, area);
    for (const WindowSize shape : kShapes) {
      game().Resize(shape);
      game().Step();
      EXPECT_TRUE(InView(level) && Covered()) << level << " at width " << shape.width;
    }
  }
  // With the player past level 100, the map opens on 100 and shows the notice.
  ReturnAtLevel(101);
  EXPECT_TRUE(InView(100));
  EXPECT_TRUE(Shows("More Levels Are Coming Soon\nStay Tuned!"));
}

TEST_F(MapJourney, TurnsToALevelThatProgressFromElsewhereHasOpened) {
  Start();
  Player().current_level = 70;
  // The progress changes while the map is open, so the map is told to catch up by hand. It moves
  // to level 70 and lets go of area 0, which is now far away.
  Map().Refresh();
  Map().UpdateMap();
  game().Step();
  EXPECT_TRUE(InView(70) && Covered());
  EXPECT_FALSE(Map().locationsList.contains(0));
}

TEST_F(MapJourney, NoDragShowsAGapAndOnlyNearbyAreasExist) {
  for (const WindowSize shape : kShapes) {
    setup.options.size = shape;
    Start();
    const Vec2 middle = Screen::Size() * 0.5F;
    // The longest jumps whole areas in one step.
    for (const float pull : {-90.0F, 130.0F, -5000.0F, -60000.0F, 700.0F, 60000.0F}) {
      Point(Down, middle);
      Point(Move, middle + Vec2(40, pull));
      Point(Up, middle + Vec2(40, pull));
      // Checks after each of 200 steps, not just at the end, because a gap could open for a moment
      // while the map glides or new areas are made.
      for (int step = 0; step < 200; ++step, game().Step()) {
        ASSERT_TRUE(Covered()) << pull << " at width " << shape.width;
        ASSERT_LE(Map().content->children().size(), 4U);
      }
    }
    EXPECT_EQ(Map().inertion, Vec2(0, 0));
    // Each drag also went 40 sideways, which must not move the camera off its centre line.
    EXPECT_EQ(Eye().object().position().x, 0);
    EXPECT_NE(Map().FindButton(1), nullptr);
  }
}

TEST_F(MapJourney, AFlickGlidesOnAndComesToRest) {
  Start();
  const float before = SpotOf(10).y;
  Point(Down, {270, 500});
  Point(Move, {270, 485});
  Point(Up, {270, 485});
  Wait(2);
  // The pointer itself moved 15, so a shift of more than 100 has to come from the glide after
  // release.
  EXPECT_LT(SpotOf(10).y, before - 100);
  EXPECT_EQ(Map().inertion, Vec2(0, 0));
}

TEST_F(MapJourney, OnlyAShortStillPressOnAnOpenLevelOpensIt) {
  struct Case {
    int level;
    double seconds;
    float sideways;
    bool opens;
  };
  for (const Platform platform : {Platform::Linux, Platform::Android}) {
    setup.options.platform = platform;
    Start();
    // The first three presses each break one rule: held for 0.35 seconds, moved 33 sideways, or
    // aimed at a level not yet open. The last stays within all of them with 0.2 seconds and 21. It
    // has to come last, as it leaves the popup open for the checks after the loop.
    for (const Case& press :
         {Case{1, 0.35, 0, false}, {1, 0.1, 33, false}, {2, 0.1, 0, false}, {1, 0.2, 21, true}}) {
      const Vec2 spot = SpotOf(press.level);
      Point(Down, spot - Vec2(press.sideways, 0));
      Point(Move, spot);
      Wait(press.seconds);
      Point(Up, spot);
      Settle();
      EXPECT_EQ(Page(), press.opens ? "LevelSelectedPopup" : "LevelList");
    }
    EXPECT_EQ(FieldBackground::background->name(), "backgrounds/meadow");
    EXPECT_TRUE(Shows("Level 1"));
  }
}

// A finger lifted and one put down in the next step are two taps, not a leap of the first finger.
TEST_F(MapJourney, ATapRightAfterATapIsATapOfItsOwn) {
  setup.options.platform = Platform::Android;
  for (const bool levelFirst : {true, false}) {
    Start();
    const Vec2 level = SpotOf(1);
    const Vec2 path = level + Vec2(0, 90);
    // The second spot has to be bare map, or its tap could press a button and blur the result.
    ASSERT_EQ(Map().mapCamera->Pick(path), nullptr);
    const Vec3 eye = Eye().object().position();
    for (const Vec2 tap : levelFirst ? std::array{level, path} : std::array{path, level}) {
      Point(Down, tap);
      Point(Up, tap);
    }
    Wait(1);
    // The taps are 90 apart, so if they were joined into one drag the camera would have moved.
    // Both orders are tried, as either tap could spoil the other.
    EXPECT_EQ(Eye().object().position(), eye) << levelFirst;
    EXPECT_EQ(Page(), "LevelSelectedPopup") << levelFirst;
  }
}

TEST_F(MapJourney, TheWheelAndAPinchZoomWithinLimits) {
  Start();
  EXPECT_NEAR(Map().camSizeMax, 9.1022, 1e-3);
  Point(Move, {270, 500});
  game().Send(platform::WheelEvent{-9});
  EXPECT_EQ(Eye().orthographicSize, 3.5F);
  // Drags the view hard against the lower end first, so that zooming out there puts Covered to its
  // hardest test.
  game().Drag({270, 500}, {270, 5000});
  game().Send(platform::WheelEvent{9});
  EXPECT_EQ(Eye().orthographicSize, Map().camSizeMax);
  EXPECT_TRUE(Covered());

  Tap("Settings");
  // With the popup open the wheel has to be ignored, so the size stays at its maximum.
  game().Send(platform::WheelEvent{-1});
  EXPECT_EQ(Eye().orthographicSize, Map().camSizeMax) << "zoomed behind a popup";

  setup.options = {.size = WindowSize{1920, 1080}, .platform = Platform::Android};
  Start();
  EXPECT_NEAR(Map().camSizeMax, 4.032, 1e-3);
  Point(Down, {900, 500}, 0);
  Point(Down, {1000, 500}, 1);
  // The fingers go from 100 to 500 apart, far more than is needed to reach the lower limit, which
  // is 3 here and 3.5 for the wheel above.
  Point(Move, {1400, 500}, 1);
  EXPECT_EQ(Eye().orthographicSize, 3);
}

TEST_F(MapJourney, ButtonsShowProgress) {
  Start();
  EXPECT_FALSE(HasButton("Help"));
  // One point above the second star's score earns two stars, which the badge check below relies
  // on.
  Player().SaveLevelScore(1, Level::all->at(1).secondStarScore + 1);
  ReturnAtLevel(2);
  const LevelButton& won = *Map().FindButton(1);
  const LevelButton& current = *Map().FindButton(2);
  const LevelButton& locked = *Map().FindButton(3);

  EXPECT_EQ(won.stars->object().Require<SpriteRenderer>().sprite.name(), "ui/stars_2");
  EXPECT_FALSE(won.object().Require<Animator>().IsPlaying());
  EXPECT_TRUE(current.object().Require<Animator>().IsPlaying());
  EXPECT_EQ(current.level_number->text, "2");
  EXPECT_NE(current.background->sprite, current.locked_sprite);
  EXPECT_EQ(locked.background->sprite, locked.locked_sprite);
  EXPECT_FALSE(locked.level_number->live());
  EXPECT_FALSE(Shows("More Levels"));
  EXPECT_TRUE(HasButton("Help"));
}

TEST_F(MapJourney, AStarCountNoWinCanMakeCostsThatCountAlone) {
  Preset("Profile_current_level", 5);
  Preset("Profile_score", "1:1;2:1;3:1;4:1");
  // Level 3 claims four stars in both stores. The entry is logged as "3:4" and its badge is blank,
  // while the other levels keep theirs and level 5 stays the current one.
  Preset("Profile_stars", "1:3;2:2;3:4;4:1");
  Preset("LevelsStars", R"({"1":3,"2":2,"3":4,"4":1})");
  Start();
  EXPECT_TRUE(Logged("\"3:4\""));
  for (const auto& [level, badge] :
       {std::pair(1, "ui/stars_3"), {2, "ui/stars_2"}, {3, ""}, {4, "ui/stars_1"}}) {
    ASSERT_NE(Map().FindButton(level), nullptr) << level;
    EXPECT_EQ(Map().FindButton(level)->stars->object().Require<SpriteRenderer>().sprite.name(),
              badge);
  }
  ASSERT_NE(Map().FindButton(5), nullptr);
  EXPECT_TRUE(Map().FindButton(5)->object().Require<Animator>().IsPlaying());
}

TEST_F(MapJourney, TheBackKeyClosesOnePageAtATime) {
  Start();
  game().TapAt(SpotOf(1));
  // Sent without settling first, so the key arrives while the popup is still opening and has to be
  // ignored.
  Do("key Escape");
  Settle();
  EXPECT_EQ(Page(), "LevelSelectedPopup") << "closed while it was still opening";

  Tap("Info");
  EXPECT_EQ(Page(), "TargetModeDescription");
  Do("key Escape");
  // The second key falls within the closing that the first began, so the two together close one
  // page, not two.
  Do("key Escape");
  Settle();
  EXPECT_EQ(Page(), "LevelSelectedPopup");
  Do("key Escape");
  Settle();
  EXPECT_EQ(Page(), "LevelList");
}

}  // namespace
}  // namespace lollimar
