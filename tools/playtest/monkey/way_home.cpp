#include "playtest/monkey/way_home.h"

#include <fmt/core.h>

#include <array>

#include "board/field/slot.h"
#include "engine/core/time.h"
#include "engine/data/strings.h"
#include "play/session_assistant.h"
#include "playtest/pages.h"
#include "shell/screens/page_names.h"

namespace lollimar::playtest {
namespace {

// The bonus phase of a win, which cannot be left, may alone take a minute and a half.
constexpr double kLongestWaySeconds = 180;
constexpr double kBetweenTapsSeconds = 0.7;

// The first of these that is in reach is tapped.
constexpr std::array kWaysOut{"HideLog", "Cancel", "Home",   "Decline",
                              "OK",      "Close",  "Update", "Pause"};

bool AtHome() {
  return CurrentPage() == Pages::kLevelList && FindButton("Settings") && !FindButton("Close") &&
         !Slot::folder && !SessionAssistant::main->attemptOpen() && Time::Scale() == 1;
}

void TakeWayOut(Game& game) {
  for (const char* name : kWaysOut) {
    if (const std::optional<Vec2> point = FindButton(name)) return game.TapAt(*point);
  }
}

}  // namespace

void FindWayHome(Game& game) {
  const double deadline = Time::Unscaled() + kLongestWaySeconds;
  while (!AtHome()) {
    if (Time::Unscaled() > deadline) {
      throw Failure("there is no way back to the map; in reach: " + JoinText(ButtonNames(), ", "));
    }
    TakeWayOut(game);
    game.Wait(kBetweenTapsSeconds);
  }
}

}  // namespace lollimar::playtest
