// The social network, as its SDK offers it and as the Windows store's native bridge does.
// Every callback runs from a later Poll; one for a dialog may never run at all.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/http.h"
#include "platform/service.h"

namespace lollimar::platform {

using SocialIds = std::vector<std::string>;
using Permissions = std::vector<std::string>;

// What the invite dialog is asked to send, and to whom it may go.
struct AppRequest {
  std::string title;
  std::string message;
  std::string data;
  std::string actionType;
  std::string objectId;
  SocialIds to;
  std::vector<std::string> filters;
  SocialIds excludeIds;
  std::optional<int> maxRecipients;
};

class SocialSdk : public Service {
 public:
  struct Result {
    std::string error;
    bool cancelled = false;
    std::string raw;
  };
  struct AccessToken {
    std::string token;  // never log it
    std::string userId;
  };
  // The defaults, with no app id, leave everything to the SDK's own configuration.
  struct Options {
    std::string appId;
    std::string authResponse;
    bool cookie = true;
    bool logging = true;
    bool status = true;
    bool xfbml = false;
    bool frictionlessRequests = true;
    std::string locale = "en_US";
  };
  using AppLink = std::map<std::string, std::string>;
  using Handler = std::function<void(const Result&)>;
  // Told false when the SDK covers the game with a screen of its own, and true when that goes.
  using HideHandler = std::function<void(bool gameShown)>;

  virtual bool initialized() const = 0;
  virtual bool loggedIn() const = 0;
  virtual std::optional<AccessToken> currentAccessToken() const = 0;

  virtual void Init(const Options& options, HideHandler onHide, std::function<void()> done) = 0;
  virtual void ActivateApp() = 0;
  virtual void LogInWithReadPermissions(const Permissions& permissions, Handler done) = 0;
  virtual void LogOut() = 0;
  virtual void GraphGet(const std::string& query, const FormFields& form, Handler done) = 0;
  virtual void ShowAppRequest(const AppRequest& request, Handler done) = 0;
  // The link by which another app opened the game; empty when none did.
  virtual void GetAppLink(std::function<void(const AppLink&)> done) = 0;
};

class WindowsSocialBridge : public Service {
 public:
  struct LoginResult {
    bool success = false;
    std::string accessToken;  // never log these two
    std::string token;
    std::string userId;
    std::string errorMessage;
  };
  struct GraphError {
    std::string message;
    bool accessTokenExpired = false;
  };
  struct GraphResponse {
    bool success = false;
    std::string data;
    std::optional<GraphError> error;
  };
  using LoginCallback = std::function<void(const LoginResult&)>;
  using GraphCallback = std::function<void(const GraphResponse&)>;
  using RequestCallback = std::function<void(const SocialIds& invited)>;

  virtual bool loggedIn() const = 0;

  virtual void Initialise(const std::string& appId, const std::string& packageSid) = 0;
  virtual void LogIn(const Permissions& permissions, LoginCallback done) = 0;
  virtual void LogOut() = 0;
  virtual void GraphRead(const std::string& edge, GraphCallback done) = 0;
  virtual void ShowRequestDialog(const std::string& title, const std::string& message,
                                 const SocialIds& excluded, RequestCallback done) = 0;
};

}  // namespace lollimar::platform
