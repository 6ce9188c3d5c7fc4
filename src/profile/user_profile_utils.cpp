/*
 * Moves the profile between memory and the device's preferences, one key for a field. Writing and
 * reading must use the same keys and text forms, so a stored field needs a line in both functions.
 * Missing or unreadable dates fall back to a default instead of failing the whole read.
 * RecoverValuesFromOldSystem runs a read and a write in turn to bring an older save over.
 */
#include "profile/user_profile_utils.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/services/preferences.h"
#include "profile/item_counter.h"
#include "profile/profile_keys.h"
#include "profile/stored_forms.h"
#include "shell/startup/project_parameters.h"

namespace lollimar::UserProfileUtils {
namespace {

using stored::DateKind;

Instant ReadDate(std::string_view key, Instant fallback) {
  const std::string text = Prefs().GetString(key);
  // Empty text takes the fallback without a warning; a warning is logged just for text that is
  // there but cannot be read.
  if (text.empty()) return fallback;
  const std::optional<Instant> time = stored::UnpackDate(text);
  if (!time) Log::Warning("Skipped the malformed date \"{}\" in {}", text, key);
  return time.value_or(fallback);
}

Instant DefaultDailyReward() {
  // A date long past, so that a new player still gets the project's hour of the day, in local
  // time.
  return FromLocalZone({.year = 1971, .hour = ProjectParameters::main->dailyreward_hour});
}

}  // namespace

void WriteProfileOnDevice(UserProfile& profile) {
  Preferences& prefs = Prefs();
  // Stamps the caller's profile too, so that it agrees with what is stored.
  profile.lastSave = UtcNow();
  prefs.SetString(ProfileKey::kName, profile.name);
  prefs.SetInt(ProfileKey::kCurrentLevel, profile.current_level);
  prefs.SetString(ProfileKey::kLastSave, PackDate(profile.lastSave, DateKind::Utc));
  // next_life_time() may pull the time back in the profile as well, which is why the parameter is
  // not const.
  prefs.SetString(ProfileKey::kNextLifeTime, PackDate(profile.next_life_time(), DateKind::Local));
  // Stored as wall clock time, so a reward due at 09:00 is read as 09:00 even after the device has
  // moved to another time zone.
  prefs.SetString(ProfileKey::kDailyReward, PackDate(profile.daily_raward, DateKind::Unspecified));
  prefs.SetString(ProfileKey::kFacebookId, profile.facebookID);
  prefs.SetString(ProfileKey::kInventory, stored::WritePairs(profile.inventory));
  prefs.SetString(ProfileKey::kScore, stored::WritePairs(profile.score));
  prefs.SetString(ProfileKey::kStars, stored::WritePairs(profile.stars));
  prefs.Save();
}

UserProfile ReadProfileFromDevice() {
  const Preferences& prefs = Prefs();
  UserProfile profile;
  profile.name = prefs.GetString(ProfileKey::kName);
  // Raises a stored level below 1 to 1, the lowest a profile starts with.
  profile.current_level = std::max(1, prefs.GetInt(ProfileKey::kCurrentLevel));
  profile.lastSave = ReadDate(ProfileKey::kLastSave, kEarliestInstant);
  profile.SetNextLifeTime(ReadDate(ProfileKey::kNextLifeTime, kEarliestInstant));
  profile.daily_raward = ReadDate(ProfileKey::kDailyReward, DefaultDailyReward());
  profile.facebookID = prefs.GetString(ProfileKey::kFacebookId);
  profile.inventory = stored::ReadGoods(prefs.GetString(ProfileKey::kInventory));
  profile.score = stored::ReadPerLevel(prefs.GetString(ProfileKey::kScore));
  profile.stars = stored::ReadStars(prefs.GetString(ProfileKey::kStars));
  return profile;
}

std::optional<UserProfile> RecoverValuesFromOldSystem() {
  // nullopt tells the caller that there was nothing to recover, and the stored profile is left
  // untouched.
  if (Prefs().HasKey(ProfileKey::kRecovered)) return std::nullopt;
  UserProfile profile = ReadProfileFromDevice();
  // Cleared before the write, so the old stars vanish from the stored pairs as well as from the
  // returned profile.
  profile.stars.clear();
  WriteProfileOnDevice(profile);
  ItemCounter::RefreshAll();
  return profile;
}

}  // namespace lollimar::UserProfileUtils
