/*
 * Rebuilds a profile from raw stored values and compares profiles by progress. SavedProfile fills
 * just the four fields that SameProgress compares, so a profile in memory can be held against its
 * stored form.
 */
#include "playtest/saved_profile.h"

#include "profile/item_ids.h"
#include "profile/profile_keys.h"
#include "profile/stored_forms.h"

namespace lollimar::playtest {
namespace {

// A missing key gives the fallback, but a value stored under another type makes std::get throw.
template <class T>
T Value(const platform::PreferenceValues& values, const char* key, T fallback = {}) {
  const auto found = values.find(key);
  return found != values.end() ? std::get<T>(found->second) : fallback;
}

}  // namespace

UserProfile SavedProfile(const platform::PreferenceValues& values) {
  UserProfile profile;
  // A store without a level yet reads as level 1, not 0.
  profile.current_level = Value(values, ProfileKey::kCurrentLevel, 1);
  profile.inventory = stored::ReadGoods(Value<std::string>(values, ProfileKey::kInventory));
  profile.score = stored::ReadPerLevel(Value<std::string>(values, ProfileKey::kScore));
  profile.stars = stored::ReadStars(Value<std::string>(values, ProfileKey::kStars));
  return profile;
}

bool SameProgress(const UserProfile& first, const UserProfile& second) {
  return first.current_level == second.current_level && first.inventory == second.inventory &&
         first.score == second.score && first.stars == second.stars;
}

int Coins(const UserProfile& profile) {
  // Both kinds count together, so 30 and 20 make 50 however they are split.
  return profile.Item(ItemId::kCoin) + profile.Item(ItemId::kCoinGift);
}

}  // namespace lollimar::playtest
