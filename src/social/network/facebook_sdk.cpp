/*
 * Passes the game's calls on to the SDK service, which also holds the initialized and login state,
 * so nothing is kept here. Handlers meant for the Windows bridge are accepted for the shared
 * interface and never called. The one real conversion turns the SDK's app link into the small map
 * that deep link callbacks expect.
 */
#include "social/network/facebook_sdk.h"

#include "engine/core/services.h"
#include "engine/data/json.h"
#include "engine/data/strings.h"

namespace lollimar {
namespace {

// The key is matched in any case and the first match ends the search. Empty texts are left out, so
// a referrer with only an app_name gives a map without "package", which a reader must check for.
DeepLink ReadReferrer(const Json& extras) {
  DeepLink referrer;
  for (const auto& [key, value] : extras.Members()) {
    if (ToLower(key) != "referer_app_link") continue;
    for (const char* name : {"app_name", "package"}) {
      if (const std::string text = TextOf(value[name]); !text.empty()) referrer[name] = text;
    }
    break;
  }
  return referrer;
}

}  // namespace

bool FacebookSDK::IsInitialized() const { return Use<Sdk>().initialized(); }

bool FacebookSDK::IsLoggedIn() const { return Use<Sdk>().loggedIn(); }

void FacebookSDK::ActivateApp() { Use<Sdk>().ActivateApp(); }

void FacebookSDK::API(const std::string& query, Sdk::Handler handler,
                      const platform::FormFields& formData,
                      Bridge::GraphCallback /*windowsCallback*/) {
  Use<Sdk>().GraphGet(query, formData, std::move(handler));
}

void FacebookSDK::AppRequest(const platform::AppRequest& request, Sdk::Handler handler,
                             Bridge::RequestCallback /*windowsCallback*/) {
  Use<Sdk>().ShowAppRequest(request, std::move(handler));
}

void FacebookSDK::Init(InitHandler onInitComplete, Sdk::HideHandler onHideGame,
                       const std::string& authResponse) {
  Use<Sdk>().Init({.authResponse = authResponse}, std::move(onHideGame), std::move(onInitComplete));
}

void FacebookSDK::Init(const std::string& appId, const std::string& /*windowsSID*/,
                       Sdk::HideHandler onHideGame, InitHandler onInitComplete) {
  Use<Sdk>().Init({.appId = appId}, std::move(onHideGame), std::move(onInitComplete));
}

void FacebookSDK::LogInWithReadPermissions(const platform::Permissions& permissions,
                                           Sdk::Handler handler,
                                           Bridge::LoginCallback /*windowsCallback*/) {
  Use<Sdk>().LogInWithReadPermissions(permissions, std::move(handler));
}

void FacebookSDK::Logout() { Use<Sdk>().LogOut(); }

// The callback moves into the handler so that it lives until the SDK answers. It is also called
// for a link without a referrer, with an empty map.
void FacebookSDK::GetDeepLink(DeepLinkCallback callback) {
  if (!callback) return;
  Use<Sdk>().GetAppLink([callback = std::move(callback)](const Sdk::AppLink& link) {
    callback(parseFBReferrerResult(link));
  });
}

// The extras are JSON kept as text inside the link. Missing or unreadable extras both give an
// empty map, so no DataError reaches the SDK's callback.
DeepLink FacebookSDK::parseFBReferrerResult(const Sdk::AppLink& link) {
  const auto extras = link.find("extras");
  if (extras == link.end()) return {};
  try {
    return ReadReferrer(Json::Parse(extras->second));
  } catch (const DataError&) {
    return {};
  }
}

}  // namespace lollimar
