#include "engine/core/log.h"
#include "engine/services/preferences.h"
#include "playtest/commands.h"
#include "playtest/pages.h"
#include "profile/profile_assistant.h"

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
  const UserProfile& profile = *ProfileAssistant::main->local_profile;
  answer.Set("current_level", profile.current_level);
  Json inventory = Json::NewObject();
  for (const auto& [item, count] : profile.inventory) inventory.Set(item, count);
  answer.Set("inventory", inventory);
  answer.Set("errors", Log::ErrorCount());
}

}  // namespace

std::vector<Command> StateCommands() { return {{"pref KEY...", Pref}, {"state", State}}; }

}  // namespace lollimar::playtest
