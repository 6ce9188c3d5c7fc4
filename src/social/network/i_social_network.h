// All that the game asks of a social network.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/core/event.h"
#include "platform/social_sdk.h"
#include "shell/device/device_enums.h"
#include "social/friends/player_data.h"

namespace lollimar {

// Who opened the game: "app_name" and "package", as far as they are known.
using DeepLink = std::map<std::string, std::string>;
using DeepLinkCallback = std::function<void(const DeepLink&)>;

class ISocialNetwork {
 public:
  using ListCallback = std::function<void(const PlayerList&)>;

  virtual ~ISocialNetwork() = default;

  Event<bool> OnFBLoggedIn;
  Event<> OnFBInitialized;
  Event<const platform::SocialSdk::Result&> OnUserDataRequestCompleteAction;
  Event<const platform::SocialIds&> OnFBFriendsInvited;  // never with an empty list

  // With QCondition::Auto, only a player who has logged in before is logged in again.
  virtual void SNInitilize(const std::string& appID, const std::string& windowsSID,
                           QCondition autoLogin) = 0;
  virtual void SNLogin(bool immediate) = 0;
  // Merges the player's record, the friends' and their faces into the list, which must outlive the
  // call. The callback runs at most once: not when the own record fails or a later call overtakes.
  virtual void SNPopulateUsersList(PlayerList& profiles, ListCallback callback) = 0;
  // Starts a login instead when nobody is logged in.
  virtual void SNInviteFriends(const std::string& title, const std::string& message) = 0;
  // Never calls back while nobody is logged in.
  virtual void FBDeepLink(DeepLinkCallback callback) = 0;

  virtual bool SNIsInitialized() const = 0;
  virtual bool SNIsLoggedIn() const = 0;
};

}  // namespace lollimar
