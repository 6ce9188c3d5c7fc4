#include "engine/core/log.h"
#include "engine/services/preferences.h"
#include "playtest/commands.h"
#include "playtest/pages.h"

namespace lollimar::playtest {
namespace {

void Pref(Game& /*game*/, Arguments& arguments, Json& answer) {
  const platform::PreferenceValues& values = Prefs().values();
  const auto found = values.find(arguments.Rest());
  const auto toJson = [](const auto& value) { return Json(value); };
  answer.Set("value", found == values.end() ? Json() : std::visit(toJson, found->second));
}

void State(Game& /*game*/, Arguments& /*arguments*/, Json& answer) {
  answer.Set("page", CurrentPage());
  answer.Set("buttons", ButtonNames());
  answer.Set("errors", Log::ErrorCount());
}

}  // namespace

std::vector<Command> StateCommands() { return {{"pref KEY...", Pref}, {"state", State}}; }

}  // namespace lollimar::playtest
