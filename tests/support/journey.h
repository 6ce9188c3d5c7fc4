// The whole game, played headless as a player would play it.
//
//   TEST_F(Journey, SettingsOpen) {
//     setup.options.platform = Platform::Android;
//     Start();
//     Tap("Settings");
//     EXPECT_EQ(Page(), "Settings");
//   }
//
// Whatever cannot be done (no such button, a wait that never ends) ends the test with the reason.
// So does a logged error, unless log.ExpectError names it. Stand-ins are reached with Use<T>().
#pragma once

#include <gtest/gtest.h>

#include <optional>

#include "engine/core/services.h"
#include "engine/data/json.h"
#include "playtest/game.h"
#include "playtest/temporary_folder.h"
#include "support/log_check.h"

namespace lollimar {

class Journey : public testing::Test {
 protected:
  // Before Start: the text of a level file to stand in for level 1, and values already saved.
  void SetFirstLevel(const std::string& json);
  void Preset(const std::string& key, const platform::PreferenceValue& value);

  // Launches the game and lets it settle. When it is already running, it is killed first.
  void Start();
  // The same, but stops after the first step.
  void Launch();
  // Closes the window, then starts again on the same save and clock, some minutes later.
  void Restart(double minutesAway = 0);

  // Taps the button of that name and lets the game settle.
  void Tap(const std::string& button);
  // Taps it twice at the same place, with that many steps in between, as a hurried player does.
  void DoubleTap(const std::string& button, int stepsBetween);
  void Wait(double seconds) { game().Wait(seconds); }
  void WaitForPage(const std::string& page);
  void Settle();
  // A command of `playtest script`, as it stands: Do("tap Buy") does not wait for anything.
  Json Do(const std::string& command);

  std::string Page();
  std::vector<std::string> Buttons();
  bool HasButton(const std::string& name);
  // Whether an active text holds this one.
  bool Shows(const std::string& text);
  // What has reached the disk, as opposed to Prefs(); empty when the key has not.
  std::optional<platform::PreferenceValue> Saved(const std::string& key) const;
  void Shot(const std::filesystem::path& pngFile) { game().Shot(pngFile); }

  playtest::Game& game();

  LogCheck log;
  playtest::GameSetup setup;  // options, seed, adjustServices: read at each start

 private:
  std::optional<playtest::TemporaryFolder> levelFolder_;
  std::optional<playtest::Game> game_;
};

}  // namespace lollimar
