// The entries of the friends list, and the shorter ones that are exchanged with the game server.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "social/friends/fb_user_info.h"

namespace lollimar {

struct PlayerData {
  int PlayerLevel = 0;
  int PlayerScore = 0;
  int PlayerStars = 0;
  bool IsMe = false;
  std::string UserID;
  Sprite DumbAvatar;  // stands for the player until there is a face; not stored
  std::optional<lollimar::FBUserInfo> FBUserInfo;

  bool HasFace() const { return FBUserInfo && FBUserInfo->FBFace; }

  Json ToJson() const;
  static PlayerData FromJson(const Json& json);
};

using PlayerList = std::vector<PlayerData>;

// The first such entry, or null. The pointer is good until the list next changes.
PlayerData* FindMe(PlayerList& list);
PlayerData* FindBySocialId(PlayerList& list, std::string_view id);

struct PlayerDataLight {
  static constexpr int kUnknown = -1;

  std::string FBUserID;
  int PlayerLevel = kUnknown;
  int PlayerScore = kUnknown;
  int PlayerStars = kUnknown;

  Json ToJson() const;
  static PlayerDataLight FromJson(const Json& json);
};

}  // namespace lollimar
