// SrvManager: the friends' scores from the game server, and their faces from the social network.
#include "engine/data/json.h"
#include "engine/services/preferences.h"
#include "profile/profile_keys.h"
#include "server/server_keys.h"
#include "server/srv_manager.h"
#include "server/wire.h"
#include "shell/startup/qgame_manager.h"
#include "social/friends/faces.h"
#include "social/friends/player_data.h"

namespace lollimar {
namespace {

constexpr const char* kPictureQuery = "/picture?type=square&height=230&width=230";

std::string StoreFriendsList(const std::vector<PlayerDataLight>& friends) {
  if (friends.empty()) return {};
  Json list = Json::NewArray();
  for (const PlayerDataLight& each : friends) list.Push(each.ToJson());
  std::string text = list.Dump();
  Prefs().SetString(ServerKey::kFriendsList, text);
  return text;
}

}  // namespace

Routine SrvManager::wRequestFriendsData(std::vector<PlayerDataLight> friendsList,
                                        QSocialNetworks socialNetwork, TextCallback callBack) {
  if (!Prefs().HasKey(ProfileKey::kRegisteredVersion)) instance->tryRegiterOnServer();
  const std::string friends = StoreFriendsList(friendsList);
  co_await instance->UntilNoRequest();

  Form form{{"CRPT", QUENVARCrypt()},
            {"FriendsList", friends},
            {"appName", QGameManager::GameName()},
            {"DUI", DUI()}};
  wire::AddUserId(form);
  wire::AddSocialId(form, socialNetwork);
  instance->Post("Friends.php", std::move(form), wire::TrimmedOrEmpty(std::move(callBack)));
}

void SrvManager::LoadAvatars(std::vector<PlayerData>& playersProfiles, PlayersCallback callBack) {
  instance->StartRoutine(instance->LoadAvatarsC(&playersProfiles, std::move(callBack)));
}

// The list may be sorted or changed between two pictures, so people are followed by their ids.
Routine SrvManager::LoadAvatarsC(std::vector<PlayerData>* playersProfiles,
                                 PlayersCallback callBack) {
  std::vector<std::string> ids;
  for (const PlayerData& player : *playersProfiles) {
    if (player.FBUserInfo && IsPlainSocialId(player.FBUserInfo->ID)) {
      ids.push_back(player.FBUserInfo->ID);
    }
  }
  for (const std::string& id : ids) {
    const ReplyCallback keepFace = [playersProfiles, id](const std::string& bytes, bool success) {
      const platform::PicturePtr face = success ? DecodeFace(bytes) : nullptr;
      PlayerData* player = FindBySocialId(*playersProfiles, id);
      if (face && player != nullptr) player->FBUserInfo->FBFace = face;
    };
    const Routine fetch = SendGetWebRequest(graphAddress + id + kPictureQuery, keepFace);
    co_await fetch;
  }
  if (callBack) callBack(*playersProfiles);
}

}  // namespace lollimar
