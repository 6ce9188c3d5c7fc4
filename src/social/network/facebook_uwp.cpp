/*
 * Runs the social network through the Windows bridge, which calls back with results of its own
 * type and leaves the SDK handlers unused. A login takes two steps: the bridge gives an access
 * token, then the game's server exchanges it for a user id and further tokens. Those are stored
 * before the caller hears of the login, and IsLoggedIn needs the id as well as the bridge's
 * session.
 */
#include "social/network/facebook_uwp.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/services.h"
#include "engine/data/json.h"
#include "platform/credential_store.h"
#include "server/srv_manager.h"
#include "social/network/facebook_assistant.h"
#include "social/social_keys.h"

namespace lollimar {
namespace {

// What the server's reply held; an empty field means that the reply had no usable value for it.
struct FBTokenData {
  std::string id;
  std::string token;
  std::string longTermToken;
  std::string clientCode;
};

// A member of another kind counts as missing, so that no stray value is kept as a token.
std::string Text(const Json& member) { return member.IsString() ? member.AsString() : ""; }

// A reply is readable when it is a JSON object, and then gives what it holds, with or without an
// id. The reader's complaint is dropped, since it may quote a token.
std::optional<FBTokenData> ReadTokenData(const std::string& reply) {
  try {
    const Json json = Json::Parse(reply);
    if (!json.IsObject()) return std::nullopt;
    const Json id = json["id"];
    // The id may come as a number or as a string, and both end as text; for tokens only a string
    // counts.
    return FBTokenData{.id = id.IsNumber() ? TextOf(id) : Text(id),
                       .token = Text(json["token"]),
                       .longTermToken = Text(json["longTermToken"]),
                       .clientCode = Text(json["clientCode"])};
  } catch (const DataError&) {
    return std::nullopt;
  }
}

// Empty values are skipped, so a reply that lacks a token does not overwrite the one stored
// earlier.
void Store(const FBTokenData& data) {
  const auto store = [](const char* name, const std::string& secret) {
    if (!secret.empty()) Use<platform::CredentialStore>().Set(name, secret);
  };
  store(SocialKey::kLongTermToken, data.longTermToken);
  store(SocialKey::kToken, data.token);
  store(SocialKey::kClientCode, data.clientCode);
}

}  // namespace

// The bridge's session alone is not enough: a user id must be known too, from this run's exchange
// or from an earlier login. On a first login this stays false until the server has answered.
bool FacebookUWP::IsLoggedIn() const {
  return Use<Bridge>().loggedIn() &&
         (!_usrFBID.empty() || !FacebookAssistant::FacebookUserID().empty());
}

void FacebookUWP::ActivateApp() {
  if (*_activateApp) (*_activateApp)();
}

void FacebookUWP::API(const std::string& query, Sdk::Handler /*handler*/,
                      const platform::FormFields& /*formData*/,
                      Bridge::GraphCallback windowsCallback) {
  Use<Bridge>().GraphRead(query, std::move(windowsCallback));
}

void FacebookUWP::AppRequest(const platform::AppRequest& request, Sdk::Handler /*handler*/,
                             Bridge::RequestCallback windowsCallback) {
  Use<Bridge>().ShowRequestDialog(request.title, request.message, request.excludeIds,
                                  std::move(windowsCallback));
}

void FacebookUWP::Init(InitHandler /*onInitComplete*/, Sdk::HideHandler /*onHideGame*/,
                       const std::string& /*authResponse*/) {
  throw std::invalid_argument("Init: This method isn't supported for UWP!");
}

// Completion is reported before this returns, so the assistant's InitCallback runs inside its call
// to Init. The bridge is therefore started first.
void FacebookUWP::Init(const std::string& appId, const std::string& windowsSID,
                       Sdk::HideHandler /*onHideGame*/, InitHandler onInitComplete) {
  if (windowsSID.empty()) throw std::invalid_argument("windowsSID must be set for Facebook UWP!");
  Use<Bridge>().Initialise(appId, windowsSID);
  if (*_init) (*_init)(appId, windowsSID);
  if (onInitComplete) onInitComplete();
}

void FacebookUWP::LogInWithReadPermissions(const platform::Permissions& permissions,
                                           Sdk::Handler /*handler*/,
                                           Bridge::LoginCallback windowsCallback) {
  const auto exchange = [this, windowsCallback](const Bridge::LoginResult& login) {
    // Without an access token there is nothing to exchange, so the login ends here and
    // windowsCallback is not called.
    if (!login.success || login.accessToken.empty()) {
      return Log::Warning("Failed to get Facebook Access Token!");
    }
    FBServerSendPostRequest(login, windowsCallback);
  };
  Use<Bridge>().LogIn(permissions, Guarded(exchange));
}

// Swaps the bridge's token for the server's data and passes on a changed copy of the login result,
// in which accessToken holds the long-term token. A readable reply with tokens but no id still has
// its tokens stored, but the callback gets an empty userId, which WSAAuthCallback does not take as
// a login. A failed request or unreadable reply also clears the id and stores nothing.
void FacebookUWP::FBServerSendPostRequest(const Bridge::LoginResult& login,
                                          Bridge::LoginCallback callback) {
  auto finish = [this, result = login, callback = std::move(callback)](const std::string& reply,
                                                                       bool success) mutable {
    const std::optional<FBTokenData> data = success ? ReadTokenData(reply) : std::nullopt;
    if (data) {
      // Has to be set before the callback runs, because processLoginOK returns early unless
      // IsLoggedIn finds an id.
      _usrFBID = result.userId = data->id;
      result.token = data->token;
      result.accessToken = data->longTermToken;
      Store(*data);
    } else {
      result.userId.clear();
    }
    if (result.userId.empty()) Log::Warning("Failed to get Facebook User ID!");
    if (callback) callback(result);
  };
  SrvManager::SendPostRequest(SrvManager::QUENVARurl() + "FbLogin.php",
                              {{"token", login.accessToken}}, Guarded(std::move(finish)));
}

void FacebookUWP::Logout() { Use<Bridge>().LogOut(); }

void FacebookUWP::GetDeepLink(DeepLinkCallback callback) {
  // The callback still gets its answer, an empty link, for which FollowDeepLink does nothing.
  if (callback) callback({});
}

}  // namespace lollimar
