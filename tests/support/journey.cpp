/*
 * Drives one game in process for a test: the fixture holds the setup and at most one running game,
 * and passes taps, waits and commands on to the playtest functions. Levels and preferences go into
 * the setup before a launch. Storage and clock belong to the setup and not to the game, so they
 * carry over a restart. Using the game before a launch throws.
 */
#include "support/journey.h"

#include <algorithm>
#include <fstream>

#include "engine/core/scene.h"
#include "engine/data/strings.h"
#include "engine/ui/graphics.h"
#include "playtest/pages.h"
#include "playtest/script.h"

namespace lollimar {

void Journey::SetFirstLevel(const std::string& json) {
  // A further call replaces the folder, and with it the path in the setup. The stream below is a
  // temporary, so the file is complete when this returns.
  setup.firstLevel = levelFolder_.emplace().path() / "level.json";
  std::ofstream(setup.firstLevel) << json;
}

void Journey::Preset(const std::string& key, const platform::PreferenceValue& value) {
  setup.storage.preferences->Commit({{key, value}});
}

// emplace destroys a running game before it builds the next, so two never overlap.
void Journey::Launch() { game_.emplace(setup); }

void Journey::Start() {
  Launch();
  Settle();
}

void Journey::Restart(double minutesAway) {
  game().Close();
  game_.reset();
  // The clock counts seconds, so Restart(5) moves it on by 300. It moves while no game exists, so
  // the new one finds the time already gone.
  setup.clock->Advance(minutesAway * 60);
  Start();
}

void Journey::Tap(const std::string& button) {
  playtest::Tap(game(), button);
  Settle();
}

void Journey::DoubleTap(const std::string& button, int stepsBetween) {
  // The place is looked up once: the second tap lands there even if the first one has moved or
  // removed the button.
  const std::optional<Vec2> point = playtest::FindButton(button);
  if (!point) throw playtest::Failure("no button " + button);
  game().TapAt(*point);
  for (int i = 0; i < stepsBetween; ++i) game().Step();
  game().TapAt(*point);
  Settle();
}

void Journey::WaitForPage(const std::string& page) {
  game().WaitUntil("the page " + page, [&] { return Page() == page; });
  Settle();
}

void Journey::Settle() {
  // A tap may have ended the scene, and then there is nothing left to settle.
  if (!game().scene().finished()) playtest::Settle(game());
}

Json Journey::Do(const std::string& command) { return playtest::RunCommand(game(), command); }

std::string Journey::Page() { return playtest::CurrentPage(); }

std::vector<std::string> Journey::Buttons() { return playtest::ButtonNames(); }

bool Journey::HasButton(const std::string& name) { return playtest::FindButton(name).has_value(); }

bool Journey::Shows(const std::string& text) {
  return std::ranges::any_of(game().scene().FindAll<Text>(), [&text](const Text* shown) {
    return shown->live() && Contains(shown->text, text);
  });
}

std::optional<platform::PreferenceValue> Journey::Saved(const std::string& key) const {
  const platform::PreferenceValues values = setup.storage.preferences->Load();
  const auto found = values.find(key);
  if (found == values.end()) return std::nullopt;
  return found->second;
}

playtest::Game& Journey::game() {
  if (!game_) throw playtest::Failure("the game has not been started");
  return *game_;
}

}  // namespace lollimar
