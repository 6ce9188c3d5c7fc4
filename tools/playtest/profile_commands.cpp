/*
 * Supplies the script commands that change the player's profile, one for the count of an item and
 * one for unlocking levels.
 */
#include <algorithm>

#include "playtest/commands.h"
#include "playtest/levels.h"
#include "profile/item_counter.h"
#include "profile/item_ids.h"
#include "profile/profile_assistant.h"

namespace lollimar::playtest {
namespace {

void Give(Game& /*game*/, Arguments& arguments, Json& /*answer*/) {
  const std::string item = arguments.Word();
  const bool known = item == ItemId::kCoin || item == ItemId::kCoinGift ||
                     item == ItemId::kShaker || std::ranges::count(ItemId::kTracked, item) > 0;
  // The name is checked before the count is read, so a line with both wrong complains of the item.
  if (!known) throw Failure("there is no item " + item);
  const int count = arguments.Int();
  // Zero passes, which lets a script take an item away.
  if (count < 0) throw Failure("a count cannot be negative");
  ProfileAssistant::main->local_profile->SetItem(item, count);
  ProfileAssistant::main->TryToSaveProfile();
  ItemCounter::RefreshAll();
}

}  // namespace

std::vector<Command> ProfileCommands() {
  return {{"give ITEM N", Give},
          {"unlock N", [](Game&, Arguments& arguments, Json&) { Unlock(arguments.Int()); }}};
}

}  // namespace lollimar::playtest
