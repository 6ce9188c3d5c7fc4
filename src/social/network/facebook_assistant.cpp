// Starting the SDK, and logging in.
#include "social/network/facebook_assistant.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/services.h"
#include "engine/core/time.h"
#include "engine/data/strings.h"
#include "engine/services/preferences.h"
#include "events/events_mngr.h"
#include "platform/credential_store.h"
#include "shell/device/xaqobject.h"
#include "social/network/facebook_sdk.h"
#include "social/network/facebook_uwp.h"
#include "social/social_keys.h"

namespace lollimar {

// Only the adapter for the running platform is looked for, and an object that lacks it fails here
// rather than at the first login.
void FacebookAssistant::OnCreate() {
  if (XAQOBJECT::IsWindowsUniversal()) {
    _facebookSDK = object().Get<FacebookUWP>();
  } else {
    _facebookSDK = object().Get<FacebookSDK>();
  }
  if (_facebookSDK == nullptr) throw std::invalid_argument("_facebookSDK");
}

// This run's id wins, then the one in the SDK's token, then the one saved by an earlier run.
std::string FacebookAssistant::FacebookUserID() {
  if (!_facebookUserID->empty()) return *_facebookUserID;
  return *_aToken ? (*_aToken)->userId : Prefs().GetString(SocialKey::kUserId);
}

void FacebookAssistant::SNInitilize(const std::string& appID, const std::string& windowsSID,
                                    QCondition autoLogin) {
  if (_facebookSDK == nullptr) return Log::Error("_facebookSDK is null!!!");
  appID_ = appID;
  windowsSID_ = windowsSID;
  autoLogin_ = autoLogin;
  initializeFacebook();
}

// An SDK that is already running goes straight to the callback. The two Init overloads take the
// completion handler at opposite ends of their parameters.
void FacebookAssistant::initializeFacebook() {
  const auto done = Guarded([this] { InitCallback(); });
  if (_facebookSDK->IsInitialized()) {
    InitCallback();
  } else if (appID_.empty()) {
    _facebookSDK->Init(done, OnHideGame, "");
  } else {
    _facebookSDK->Init(appID_, windowsSID_, OnHideGame, done);
  }
}

void FacebookAssistant::InitCallback() {
  if (!SNIsInitialized()) return;
  _facebookSDK->ActivateApp();
  OnFBInitialized.Send();
  // A saved id shows that somebody logged in before. With Auto, a player who never did is not
  // asked at the start; Yes asks regardless.
  const bool loggedInBefore = !IsBlank(Prefs().GetString(SocialKey::kUserId));
  if (autoLogin_ == QCondition::Yes || (autoLogin_ == QCondition::Auto && loggedInBefore)) {
    StartRoutine(startFBAuth());
  }
}

// Game time stands still while the SDK's own view hides the game.
void FacebookAssistant::OnHideGame(bool isGameShown) { Time::SetScale(isGameShown ? 1 : 0); }

Routine FacebookAssistant::startFBAuth() {
  co_await NextStep();
  if (_facebookSDK == nullptr) co_return;
  if (!_facebookSDK->IsLoggedIn()) {
    AskToLogIn();
  } else if (XAQOBJECT::IsWindowsUniversal()) {
    OnFBLoggedIn.Send(SNIsInitialized() && SNIsLoggedIn());
  } else {
    processLoginOK("", "");
  }
}

// Both handlers are passed, but each adapter uses one: FacebookSDK calls AuthCallback and
// FacebookUWP calls WSAAuthCallback.
void FacebookAssistant::AskToLogIn() {
  _facebookSDK->LogInWithReadPermissions(
      {"public_profile", "email", "user_friends"},
      Guarded([this](const Sdk::Result& result) { AuthCallback(result); }),
      Guarded([this](const Bridge::LoginResult& result) { WSAAuthCallback(result); }));
}

// Only a login that the adapter confirms goes on; a failed or cancelled one is logged and sends no
// event.
void FacebookAssistant::AuthCallback(const Sdk::Result& result) {
  if (SNIsLoggedIn() && result.error.empty() && !result.cancelled) return processLoginOK("", "");
  if (!result.error.empty()) Log::Warning("FBAuth error: {}", result.error);
  Log::Info("AuthCallback -> User cancelled login");
}

void FacebookAssistant::WSAAuthCallback(const Bridge::LoginResult& result) {
  if (result.success && !result.userId.empty() && !result.accessToken.empty()) {
    processLoginOK(result.accessToken, result.userId);
  } else if (!result.errorMessage.empty()) {
    Log::Warning("UWP FBAuth error: {}", result.errorMessage);
  }
}

// Empty arguments leave the remembered token and id as they are, and the SDK's current token fills
// the gaps. The fields are set first because FacebookUserID() reads them, and the id and token are
// saved before the events, so that handlers already find them.
void FacebookAssistant::processLoginOK(const std::string& token, const std::string& userId) {
  if (!SNIsLoggedIn()) return;
  if (!token.empty()) _accessToken = token;
  if (!userId.empty()) _facebookUserID = userId;
  if (!XAQOBJECT::IsWindowsUniversal()) _aToken = Use<Sdk>().currentAccessToken();

  const std::string id = FacebookUserID();
  if (!id.empty()) Prefs().SetString(SocialKey::kUserId, id);
  // After a login through AuthCallback the token argument is empty, so unless an earlier one was
  // remembered the SDK's own token is stored. On Windows it is the one that came with the login.
  const std::string& kept = IsBlank(*_accessToken) && *_aToken ? (*_aToken)->token : *_accessToken;
  if (!IsBlank(kept)) Use<platform::CredentialStore>().Set(SocialKey::kToken, kept);

  OnFBLoggedIn.Send(true);
  if (!id.empty()) EventsMngr::SendOnUserFBLogin(true, id);
}

void FacebookAssistant::TriggerIsFBLoggedIn() {
  if (SNIsLoggedIn()) OnFBLoggedIn.Send(true);
}

void FacebookAssistant::FBLogout() {
  if (SNIsLoggedIn() && SNIsInitialized()) _facebookSDK->Logout();
}

}  // namespace lollimar
