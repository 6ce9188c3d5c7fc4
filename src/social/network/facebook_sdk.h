// The adapter over the social network's SDK, for every platform but the Windows store.
#pragma once

#include "engine/core/component.h"
#include "social/network/i_facebook_sdk.h"

namespace lollimar {

class FacebookSDK : public Component, public IFacebookSDK {
 public:
  bool IsInitialized() const override;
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

  // Empty for a link that does not say who sent it.
  static DeepLink parseFBReferrerResult(const Sdk::AppLink& link);
};

}  // namespace lollimar
