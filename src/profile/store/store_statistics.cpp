// ZelboStoreAssistant: keeping the statistics record that travels with the next upload.
#include "engine/services/preferences.h"
#include "profile/profile_assistant.h"
#include "profile/profile_keys.h"
#include "profile/saturating_add.h"
#include "profile/store/zelbo_store_assistant.h"

namespace lollimar {

void ZelboStoreAssistant::loadInventory() {
  _inventory = Inventory::FromText(Prefs().GetString(ProfileKey::kStoreInventory));
}

// Writes the whole record over the stored one, so loadInventory has to run before the first change
// or the stored counts are lost.
void ZelboStoreAssistant::saveInventory() const {
  Prefs().SetString(ProfileKey::kStoreInventory, _inventory.ToText());
}

// Once for each installation, what the player already holds is counted as acquired for free.
void ZelboStoreAssistant::initializeInventory() {
  if (Prefs().HasKey(ProfileKey::kStoreInventorySeeded)) return;
  // Returns before the seeded key is set, so a later call can still do the count once a profile is
  // loaded.
  if (ProfileAssistant::LoadedProfile() == nullptr) return;
  // The cost of 0 makes setInventory add the holding to both counts: 4 held gives a total of 4 and
  // a free count of 4.
  for (const char* id : ItemId::kTracked) setInventory(id, ProfileAssistant::Held(id), 0);
  Prefs().SetInt(ProfileKey::kStoreInventorySeeded, 1);
}

void ZelboStoreAssistant::setInventory(const std::string& goodId, int goodCount, int coinsCost) {
  store::Booster& row = _inventory.BoosterRow(goodId);
  row.totalCount = SaturatingAdd(row.totalCount, goodCount);
  // Reads the holding from the profile, so the goods must have been added there before this call.
  // A paid pack of 9 raises totalCount by 9 and leaves freeCount alone.
  row.remainingCount = ProfileAssistant::Held(goodId);
  if (coinsCost == 0) row.freeCount = SaturatingAdd(row.freeCount, goodCount);
  saveInventory();
}

void ZelboStoreAssistant::consumeBooster(const std::string& boosterName, int count) {
  store::Booster& row = _inventory.BoosterRow(boosterName);
  // Here too the profile must already be reduced, or the row would record the holding from before
  // the use.
  row.remainingCount = ProfileAssistant::Held(boosterName);
  row.consumedCount += count;
  saveInventory();
}

void ZelboStoreAssistant::setWatchedRewadAdsToInventory(const std::string& adProvider,
                                                        bool completed, bool clicked) {
  // A video that was broken off counts for nothing, even if it was clicked, so a click is only
  // ever counted together with a view.
  if (!completed) return;
  store::RewardAd& row = _inventory.RewardAdRow(adProvider);
  ++row.totalCount;
  if (clicked) ++row.clickedCount;
  saveInventory();
}

}  // namespace lollimar
