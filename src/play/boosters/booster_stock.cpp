/*
 * Answers from the loaded profile, so without one nothing is held; spending then takes nothing but
 * still redraws the counters.
 */
#include "play/boosters/booster_stock.h"

#include "profile/item_counter.h"
#include "profile/profile_assistant.h"

namespace lollimar {

bool HoldsBooster(const std::string& itemId) {
  const UserProfile* profile = ProfileAssistant::LoadedProfile();
  return profile != nullptr && profile->Item(itemId) > 0;
}

void SpendBooster(const std::string& itemId) {
  if (HoldsBooster(itemId)) ProfileAssistant::main->ConsumeAsset(itemId, 1);
  ItemCounter::RefreshAll();
}

}  // namespace lollimar
