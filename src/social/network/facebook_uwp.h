// The adapter over the Windows store's native bridge. The bridge gives a token but no user id, so a
// login ends with the game server exchanging the one for the other.
#pragma once

#include "engine/core/component.h"
#include "engine/core/scene_static.h"
#include "social/network/i_facebook_sdk.h"

namespace lollimar {

class FacebookUWP : public Component, public IFacebookSDK {
 public:
  // For a store package that has something of its own to do at these moments.
  static inline SceneStatic<std::function<void(const std::string& appId, const std::string& sid)>>
      _init;
  static inline SceneStatic<std::function<void()>> _activateApp;

  // The bridge has no such state, so this platform never logs in by itself.
  bool IsInitialized() const override { return false; }
  bool IsLoggedIn() const override;
  void ActivateApp() override;
  void API(const std::string& query, Sdk::Handler handler, const platform::FormFields& formData,
           Bridge::GraphCallback windowsCallback) override;
  void AppRequest(const platform::AppRequest& request, Sdk::Handler handler,
                  Bridge::RequestCallback windowsCallback) override;
  void Init(InitHandler onInitComplete, Sdk::HideHandler onHideGame,
            const std::string& authResponse) override;
  void Init(const std::string& appId, const std::string& windowsSID, Sdk::HideHandler onHideGame,
            InitHandler onInitComplete) override;
  void LogInWithReadPermissions(const platform::Permissions& permissions, Sdk::Handler handler,
                                Bridge::LoginCallback windowsCallback) override;
  void Logout() override;
  void GetDeepLink(DeepLinkCallback callback) override;

 private:
  void FBServerSendPostRequest(const Bridge::LoginResult& login, Bridge::LoginCallback callback);

  std::string _usrFBID;
};

}  // namespace lollimar
