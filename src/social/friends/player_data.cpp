/*
 * Converts player records to and from JSON and finds people in a list. The full and the light
 * record share templates for their three numbers, so both use the same keys for them; each adds
 * its own identity fields.
 */
#include "social/friends/player_data.h"

#include <algorithm>

#include "engine/data/json.h"

namespace lollimar {
namespace {

// Works for any record with these three members, and returns the object it was given so that the
// caller can go on chaining.
template <class Record>
Json& WriteNumbers(const Record& record, Json& json) {
  return json.Set("PlayerLevel", record.PlayerLevel)
      .Set("PlayerScore", record.PlayerScore)
      .Set("PlayerStars", record.PlayerStars);
}

template <class Record>
Record ReadNumbers(const Json& json) {
  Record record;
  json.Read("PlayerLevel", record.PlayerLevel);
  json.Read("PlayerScore", record.PlayerScore);
  json.Read("PlayerStars", record.PlayerStars);
  return record;
}

}  // namespace

Json PlayerData::ToJson() const {
  Json json = Json::NewObject();
  return WriteNumbers(*this, json)
      .Set("IsMe", IsMe)
      .Set("UserID", UserID)
      .Set("FBUserInfo", FBUserInfo ? FBUserInfo->ToJson() : Json());
}

PlayerData PlayerData::FromJson(const Json& json) {
  auto player = ReadNumbers<PlayerData>(json);
  json.Read("IsMe", player.IsMe);
  json.Read("UserID", player.UserID);
  if (json.Has("FBUserInfo")) player.FBUserInfo = FBUserInfo::FromJson(json["FBUserInfo"]);
  return player;
}

// The pointer leads into the list itself, so changes through it reach the list, and it must not be
// kept once the list grows. If several are marked, the first is taken.
PlayerData* FindMe(PlayerList& list) {
  const auto found = std::ranges::find_if(list, &PlayerData::IsMe);
  return found != list.end() ? &*found : nullptr;
}

// Players without social details never match. The pointer has the same limits as that of FindMe.
PlayerData* FindBySocialId(PlayerList& list, std::string_view id) {
  const auto found = std::ranges::find_if(
      list, [id](const PlayerData& each) { return each.FBUserInfo && each.FBUserInfo->ID == id; });
  return found != list.end() ? &*found : nullptr;
}

Json PlayerDataLight::ToJson() const {
  // The new object is a temporary, but it lives until the end of this statement, when the returned
  // value has been made from it.
  return WriteNumbers(*this, Json::NewObject().Set("FBUserID", FBUserID));
}

PlayerDataLight PlayerDataLight::FromJson(const Json& json) {
  auto player = ReadNumbers<PlayerDataLight>(json);
  // TextOf accepts an id written as a number as well as a string: 12345 and "12345" give the same
  // text.
  player.FBUserID = TextOf(json["FBUserID"]);
  return player;
}

}  // namespace lollimar
