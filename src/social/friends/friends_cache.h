// The friends list as it is kept between runs (docs/save-format.md).
#pragma once

#include "social/friends/player_data.h"

namespace lollimar::FriendsCache {

void Save(const PlayerList& list);
// Merges the stored list and its faces into this one. False, with nothing changed, when the cache
// is missing, unreadable or too old.
bool LoadInto(PlayerList& list);

}  // namespace lollimar::FriendsCache
