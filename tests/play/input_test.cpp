/*
 * Drives the board through pointer drags, taps and script commands, and checks which swaps and
 * saved records come of them. The drag test puts a recorder in place of the swap callback, so the
 * board stays as it was between drags. The others let the session handle the input and compare its
 * event count or the stored preferences.
 */
#include <gmock/gmock.h>

#include <glm/common.hpp>

#include "board/field/slot.h"
#include "board/view/game_camera.h"
#include "engine/core/time.h"
#include "engine/graphics/camera.h"
#include "engine/services/preferences.h"
#include "play/input/control_assistant.h"
#include "play/session_assistant.h"
#include "support/level_journey.h"

namespace lollimar {
namespace {

using BoardInput = LevelJourney;

TEST_F(BoardInput, ADragAsksOnceForTheSideItPointsTo) {
  Play({"r g b", "b r g", "g b r"});
  std::vector<Side> asked;
  ControlAssistant::swap = [&asked](Chip*, Side side) { asked.push_back(side); };
  const Vec2 cell = glm::round(GameCamera::cam->WorldToScreen(Slot::GetSlot(1, 1)->position()));
  const auto drag = [&](Vec2 by) {
    game().Drag(cell, cell + by);
    return std::exchange(asked, {});
  };

  // The screen is 960 high, so a swipe is longer than 48.
  EXPECT_THAT(drag({48, 0}), testing::IsEmpty());
  EXPECT_EQ(drag({0, -49}), std::vector{Side::Bottom});
  // This drag leans about 29.9 degrees from the horizontal and asks for Right alone. The exact
  // diagonal after it is as near to Top as to Left and asks for both.
  EXPECT_EQ(drag({200, 115}), std::vector{Side::Right});
  EXPECT_EQ(drag({-60, 60}), (std::vector{Side::Top, Side::Left}));
  Time::SetScale(0);
  EXPECT_THAT(drag({200, 0}), testing::IsEmpty());
}

TEST_F(BoardInput, ATappedCellIsNotSwipedByTheTapThatEndsAPause) {
  Play({"r g b", "b r g", "g b r"});
  const int events = session().eventCount;
  Do("pick 1 1");
  Do("focus off");
  Settle();
  Tap("Resume");
  EXPECT_EQ(session().eventCount, events);
}

TEST_F(BoardInput, OnlyTheWindowsStoreBuildLogsHowTheFirstLevelsWent) {
  const std::string key = "_levelsCompletionStatus";
  const std::string levelTwo = R"("2":{"UserLevelMatchesCount":7,"Completed":true})";
  for (const Platform platform : {Platform::Linux, Platform::WindowsStore}) {
    setup.options.platform = platform;
    Preset(key, "{" + levelTwo + "}");
    Play({"r r g r"});
    Swipe("3 0 Left");
    session().Quit();
    Do("focus off");
    // Quitting after one match leaves level 1 uncompleted with a count of 1. The record of level 2
    // from an earlier run must survive unchanged on both platforms.
    const std::string levelOne =
        platform == Platform::Linux ? "" : R"("1":{"UserLevelMatchesCount":1,"Completed":false},)";
    EXPECT_EQ(Prefs().GetString(key), "{" + levelOne + levelTwo + "}");
  }
}

}  // namespace
}  // namespace lollimar
