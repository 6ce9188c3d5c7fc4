#pragma once

#include "profile/profile_assistant.h"

namespace lollimar {

// The highest level the player may play; 0, which locks them all, until a profile is loaded.
inline int PlayerLevel() {
  const UserProfile* profile = ProfileAssistant::LoadedProfile();
  return profile != nullptr ? profile->current_level : 0;
}

}  // namespace lollimar
