#include "playtest/commands.h"
#include "profile/item_counter.h"
#include "profile/profile_assistant.h"

namespace lollimar::playtest {
namespace {

void Give(Game& /*game*/, Arguments& arguments, Json& /*answer*/) {
  const std::string item = arguments.Word();
  const int count = arguments.Int();
  if (count < 0) throw Failure("a count cannot be negative");
  ProfileAssistant::main->local_profile->SetItem(item, count);
  ProfileAssistant::main->TryToSaveProfile();
  ItemCounter::RefreshAll();
}

void Unlock(Game& /*game*/, Arguments& arguments, Json& /*answer*/) {
  const int level = arguments.Int();
  if (level < 1) throw Failure("levels are numbered from 1");
  ProfileAssistant::main->local_profile->current_level = level;
  ProfileAssistant::main->TryToSaveProfile();
}

}  // namespace

std::vector<Command> ProfileCommands() { return {{"give ITEM N", Give}, {"unlock N", Unlock}}; }

}  // namespace lollimar::playtest
