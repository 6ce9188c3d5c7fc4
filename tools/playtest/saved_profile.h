// The player's progress as the stored preferences have it, read without a game.
#pragma once

#include "platform/preference_store.h"
#include "profile/user_profile.h"

namespace lollimar::playtest {

// The level, the scores, the stars and the inventory.
UserProfile SavedProfile(const platform::PreferenceValues& values);
bool SameProgress(const UserProfile& first, const UserProfile& second);
int Coins(const UserProfile& profile);

}  // namespace lollimar::playtest
