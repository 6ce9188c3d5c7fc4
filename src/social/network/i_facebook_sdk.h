// What the facade needs of an adapter. An operation with a result takes two handlers: FacebookSDK
// calls the first and FacebookUWP the second.
#pragma once

#include <optional>

#include "social/network/i_social_network.h"

namespace lollimar {

class IFacebookSDK {
 public:
  using Sdk = platform::SocialSdk;
  using Bridge = platform::WindowsSocialBridge;
  using InitHandler = std::function<void()>;

  virtual ~IFacebookSDK() = default;

  virtual bool IsInitialized() const = 0;
  virtual bool IsLoggedIn() const = 0;
  virtual void ActivateApp() = 0;
  virtual void API(const std::string& query, Sdk::Handler handler,
                   const platform::FormFields& formData, Bridge::GraphCallback windowsCallback) = 0;
  virtual void AppRequest(const platform::AppRequest& request, Sdk::Handler handler,
                          Bridge::RequestCallback windowsCallback) = 0;
  // With the SDK's own configuration.
  virtual void Init(InitHandler onInitComplete, Sdk::HideHandler onHideGame,
                    const std::string& authResponse) = 0;
  virtual void Init(const std::string& appId, const std::string& windowsSID,
                    Sdk::HideHandler onHideGame, InitHandler onInitComplete) = 0;
  virtual void LogInWithReadPermissions(const platform::Permissions& permissions,
                                        Sdk::Handler handler,
                                        Bridge::LoginCallback windowsCallback) = 0;
  virtual void Logout() = 0;
  virtual void GetDeepLink(DeepLinkCallback callback) = 0;
};

}  // namespace lollimar
