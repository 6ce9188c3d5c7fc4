// The game's one door to the social network. It drives whichever adapter on its own object suits
// the platform, and keeps no login state of its own: the adapter is always asked.
//
// Each group of members below is defined in the file that its heading names.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "social/network/i_facebook_sdk.h"

namespace lollimar {

class FacebookAssistant : public Component, public ISocialNetwork {
 public:
  // facebook_assistant.cpp
  // The id of the last login, in this run or an earlier one; empty when there never was one.
  static std::string FacebookUserID();
  void SNInitilize(const std::string& appID, const std::string& windowsSID,
                   QCondition autoLogin) override;
  void SNLogin(bool /*immediate*/) override { StartRoutine(startFBAuth()); }
  bool SNIsInitialized() const override { return _facebookSDK && _facebookSDK->IsInitialized(); }
  bool SNIsLoggedIn() const override { return _facebookSDK && _facebookSDK->IsLoggedIn(); }
  // Announces the login again, if there is one.
  void TriggerIsFBLoggedIn();
  void FBLogout();

  // user_queries.cpp
  void SNPopulateUsersList(PlayerList& profiles, ListCallback callback) override;

  // invites.cpp
  void SNInviteFriends(const std::string& title, const std::string& message) override;
  void FBDeepLink(DeepLinkCallback callback) override;

 private:
  using Sdk = IFacebookSDK::Sdk;
  using Bridge = IFacebookSDK::Bridge;

  // One filling of the list. Answers that come after it has been replaced are dropped.
  struct Pass : Tracked {
    PlayerList* profiles = nullptr;
    ListCallback onPlayerProfilesReady;
    bool userDataReady = false;
    bool friendsDataReady = false;
  };
  // Gets the text of a query's answer, or nothing when the query failed.
  using AnswerHandler = void (FacebookAssistant::*)(const std::optional<std::string>&);

  // facebook_assistant.cpp
  void OnCreate() override;
  void initializeFacebook();
  void InitCallback();
  static void OnHideGame(bool isGameShown);
  Routine startFBAuth();
  void AskToLogIn();
  void AuthCallback(const Sdk::Result& result);
  void WSAAuthCallback(const Bridge::LoginResult& result);
  void processLoginOK(const std::string& token, const std::string& userId);

  // user_queries.cpp
  void Query(const std::string& fields, AnswerHandler handle);
  void HandleMeDataResult(const std::optional<std::string>& text);
  void HandleFriendsDataResult(const std::optional<std::string>& text);
  void LoadAvatarsWhenReady();
  void saveAvatars(const PlayerList& list);

  // invites.cpp
  void OnAppRequestCompleteAction(const Sdk::Result& result);
  void OnAppRequestCompleteActionUWP(const platform::SocialIds& ids);
  void AnnounceInvited(platform::SocialIds ids);
  Routine ReleasingInviteGuard();

  static inline SceneStatic<std::string> _facebookUserID;
  static inline SceneStatic<std::string> _accessToken;
  static inline SceneStatic<std::optional<Sdk::AccessToken>> _aToken;

  IFacebookSDK* _facebookSDK = nullptr;
  QCondition autoLogin_ = QCondition::No;
  std::string appID_;
  std::string windowsSID_;
  std::unique_ptr<Pass> pass_;
  bool inviteInProgress_ = false;  // Windows store only
};

}  // namespace lollimar
