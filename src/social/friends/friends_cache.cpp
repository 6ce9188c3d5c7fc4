/*
 * Stores the friends list and its date in the preferences, and merges it into a live list on a
 * later run. LoadInto changes nothing until Read has returned a complete, fresh list. Faces are
 * not in that JSON, so they are read from their own files after the merge.
 */
#include "social/friends/friends_cache.h"

#include "engine/data/json.h"
#include "engine/services/preferences.h"
#include "social/friends/faces.h"
#include "social/social_keys.h"

namespace lollimar::FriendsCache {
namespace {

constexpr std::chrono::days kLifetime{15};

// The date is kept as a JSON string, quotes included, hence the parsing before ParseIso. A list
// saved on the 1st at 10:00:00 still counts on the 16th at 10:00:00, but not a second later.
bool IsFresh() {
  const std::optional<CivilTime> saved =
      ParseIso(Json::Parse(Prefs().GetString(SocialKey::kFriendsCacheDate)).AsString());
  // The stored time has no fractions of a second.
  return saved && FromUtc(InUtc(UtcNow())) - FromUtc(*saved) <= kLifetime;
}

std::optional<PlayerList> Read() {
  if (!Prefs().HasKey(SocialKey::kFriendsCache)) return std::nullopt;
  try {
    if (!IsFresh()) return std::nullopt;
    PlayerList cached;
    for (const Json& entry : Json::Parse(Prefs().GetString(SocialKey::kFriendsCache)).Items()) {
      cached.push_back(PlayerData::FromJson(entry));
    }
    return cached;
  } catch (const DataError&) {
    return std::nullopt;
  }
}

}  // namespace

void Save(const PlayerList& list) {
  // An empty list does not overwrite the friends saved before.
  if (list.empty()) return;
  Json entries = Json::NewArray();
  for (const PlayerData& player : list) entries.Push(player.ToJson());
  Prefs().SetString(SocialKey::kFriendsCache, entries.Dump());
  Prefs().SetString(SocialKey::kFriendsCacheDate, Json(FormatIso(InUtc(UtcNow())) + "Z").Dump());
}

bool LoadInto(PlayerList& list) {
  const std::optional<PlayerList> cached = Read();
  if (!cached) return false;
  for (const PlayerData& entry : *cached) {
    if (!entry.FBUserInfo) continue;
    // The player is matched by IsMe and takes only the social details, so the live level, score
    // and stars survive. Anyone else found by id is replaced whole. The search is repeated for
    // each entry because push_back may move the list's elements.
    if (PlayerData* me = FindMe(list); me != nullptr && entry.IsMe) {
      me->FBUserInfo = entry.FBUserInfo;
    } else if (PlayerData* known = FindBySocialId(list, entry.FBUserInfo->ID)) {
      *known = entry;
    } else {
      list.push_back(entry);
    }
  }
  // This has to follow the merge, which would otherwise overwrite loaded faces with cached records
  // that have none. Players at level 0 or below are passed over.
  for (PlayerData& player : list) {
    if (player.PlayerLevel > 0 && player.FBUserInfo) LoadFace(*player.FBUserInfo);
  }
  return true;
}

}  // namespace lollimar::FriendsCache
