// Owns the friends list: the player and the friends who also play, best first. The list comes from
// a cache at the start, from the social network after a login, and its scores from the game server.
//
// The buttons that log in and invite call here.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "social/friends/player_data.h"

namespace lollimar {

class FacebookAssistant;
class IPlayerData;
class ISocialNetwork;

class PlayersManager : public Component {
 public:
  static inline StaticEvent<const PlayerList&> OnServerPlayersProfilesReady;
  static inline StaticEvent<> OnLocalPlayersProfilesReady;
  // After every login, and never for one that failed or was cancelled.
  static inline StaticEvent<bool> OnSocialLoggedIn;
  static inline StaticEvent<bool> OnFacebookLoggedIn;
  static inline StaticEvent<const std::vector<std::string>&> OnFBFriendsInvited;

  // Subscribes to both of the events by which the list changes.
  template <class T>
  static void OnListChanged(T* subscriber, void (T::*redraw)()) {
    OnLocalPlayersProfilesReady.Subscribe(subscriber, redraw);
    OnServerPlayersProfilesReady.Subscribe(
        subscriber, [subscriber, redraw](const PlayerList&) { (subscriber->*redraw)(); });
  }

  bool _enableFacebook = true;
  std::vector<Sprite> _LocalDumbAvatars;
  Handle<FacebookAssistant> _fBSocialNetwork;
  std::string windowsAppId;  // the other platforms' SDK has a configuration of its own
  std::string windowsSID;
  std::string webPageLink;  // ends the invitation

  // Makes one, with the default settings, when the scene has none.
  static PlayersManager& Instance();
  // The player's own entry is brought up to date at every call.
  static PlayerList& PlayersProfiles();
  // False too when the scene has no manager or no social network.
  static bool IsLoggedIn();
  ISocialNetwork* FBSocialNetwork() const;

  void LoginToFacebook(bool immediate);
  // These also record the click, with where it came from.
  void LoginToFacebook(const std::string& originOfCall);
  void LoginToFacebook(const char* originOfCall) { LoginToFacebook(std::string(originOfCall)); }
  void InviteFriends(const std::string& originOfCall = {});
  // Throws for a blank action.
  static void AnalyticsTrackEvent(const std::string& actionDone, const std::string& originOfCall);

  void UpdateFriendsDataFromServer() { requestFriendsDataFromServer(); }

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnFocus(bool focused) override;

  void initializeProfilesWithLocalData();
  void AfterLogin(bool success);
  void onFBPlayersListReady(const PlayerList& list);
  void requestFriendsDataFromServer();
  void parseFriendsList(const std::string& reply);
  void getFBDeepLink();

  static inline Handle<PlayersManager> instance_;
  // One list for the whole run, sorted in place, since the facade and the server client fill it.
  static inline SceneStatic<PlayerList> profiles_;
  IPlayerData* player_ = nullptr;
};

}  // namespace lollimar
