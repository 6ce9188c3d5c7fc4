// Moves a profile to and from the preferences (docs/save-format.md).
#pragma once

#include <optional>

#include "profile/user_profile.h"

namespace lollimar::UserProfileUtils {

// Stamps the profile with the time, writes it and saves the preferences.
void WriteProfileOnDevice(UserProfile& profile);
// Missing keys give defaults. A malformed pair or date is logged and skipped; the rest is kept.
UserProfile ReadProfileFromDevice();
// Rewrites a profile saved before stars were kept. Nothing once that has been seen to.
std::optional<UserProfile> RecoverValuesFromOldSystem();

}  // namespace lollimar::UserProfileUtils
