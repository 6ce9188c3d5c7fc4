/*
 * Listens to PlayersManager and passes on what it announces. A new list of profiles rebuilds the
 * shared map of friends, and a login copies the social id into the loaded profile, where the
 * player's own avatar looks for it.
 */
#include "social/friends/fb_users_assistant.h"

#include "profile/profile_assistant.h"
#include "social/friends/players_manager.h"
#include "social/network/facebook_assistant.h"

namespace lollimar {
namespace {

void RegisterFriends(const PlayerList& list) {
  // The map is rebuilt from nothing, so people who left the list disappear. Players without social
  // details have no id to be filed under and are skipped; if an id occurs twice, the later player
  // stays.
  FBUsersAssistant::friends->clear();
  for (const PlayerData& player : list) {
    if (!player.FBUserInfo) continue;
    const FBUserInfo& info = *player.FBUserInfo;
    (*FBUsersAssistant::friends)[info.ID] = {.name = info.Name,
                                             .id = info.ID,
                                             .current_level = player.PlayerLevel,
                                             .me = player.IsMe,
                                             .Score = player.PlayerScore,
                                             .Stars = player.PlayerStars,
                                             .Gender = info.Gender};
  }
}

// Logging out, or an id that is still empty, leaves the profile's earlier id alone.
void KeepSocialId(bool loggedIn) {
  const std::string id = FacebookAssistant::FacebookUserID();
  UserProfile* profile = ProfileAssistant::LoadedProfile();
  if (loggedIn && !id.empty() && profile != nullptr) profile->facebookID = id;
}

}  // namespace

void FBUsersAssistant::OnCreate() {
  // An instance whose claim fails subscribes to nothing, so it does not repeat the work.
  if (!main.Claim(*this)) return;
  PlayersManager::OnServerPlayersProfilesReady.Subscribe(this, RegisterFriends);
  PlayersManager::OnSocialLoggedIn.Subscribe(this, KeepSocialId);
}

}  // namespace lollimar
