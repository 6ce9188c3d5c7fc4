// SrvManager: its life from creation to quit.
#include "server/srv_manager.h"

#include "engine/core/log.h"
#include "engine/data/strings.h"
#include "engine/services/preferences.h"
#include "engine/services/screen.h"
#include "events/events_mngr.h"
#include "profile/prefs_mngr.h"
#include "server/server_keys.h"
#include "server/server_prefs.h"
#include "shell/device/xaqobject.h"
#include "social/friends/players_manager.h"

namespace lollimar {
namespace {

// Counted from the call to OnPause, for pausing and resuming alike.
constexpr double kPauseDelaySeconds = 0.6;

void LogSystem() {
  Log::Info("appVersion: {}", SrvManager::AppVersionShort());
  Log::Info("operatingSystem: {}", DeviceInfo().operatingSystem);
  Log::Info("operatingSystemFamily: {}", DeviceInfo().operatingSystemFamily);
  Log::Info("isWindows10: {}", XAQOBJECT::IsWindows10() ? "True" : "False");
  Log::Info("Windows10 version: {}", XAQOBJECT::Windows10Build());
}

}  // namespace

void SrvManager::OnCreate() {
  // A component that gets no claim leaves before the subscriptions, so one purchase event is not
  // counted by two of them.
  if (!instance.Claim(*this)) return;
  LogSystem();
  EventsMngr::OnIAPPurchasedNamePricePurchasedInitial.Subscribe(this, &SrvManager::OnItemPurchased);
  EventsMngr::OnSendToServer.Subscribe(this, &SrvManager::sendValueToServer);

  const Preferences& prefs = Prefs();
  if (const std::string id = prefs.GetString(ServerKey::kUserId); !IsBlank(id)) userId_ = id;
  // Has to come before the next line, which hands deviceId_ on.
  setDUI();
  ServerPrefs::initializePrefs(deviceId_);
  // Without a stored switch both kinds of banner stay on, as in the header's initial values.
  AllowBannerAds = prefs.GetBool(ServerKey::kAllowBannerAds, true);
  AllowInterstitialBannerAds = prefs.GetBool(ServerKey::kAllowInterstitialBannerAds, true);
  AllowRating = prefs.GetBool(ServerKey::kAllowRating);
  jsonAppInfoServer.email = makerAddresses.email;
  jsonAppInfoServer.website = makerAddresses.website;

  updateGeoIP();
  StartRoutine(StartingUp());
  PlayersManager::OnSocialLoggedIn.Subscribe(this, [this](bool success) {
    if (success) tryToRegisterOnServerBySocialID();
  });
}

// The wait lets a request already in progress, such as the country lookup, end first. jsonIsLoaded
// is tested only after it, so app info that arrived in the meantime is not asked for again.
Routine SrvManager::StartingUp() {
  co_await UntilNoRequest();
  tryRegiterOnServer();
  if (!jsonIsLoaded) requestLoadJsonFromServer();
}

void SrvManager::OnStart() {
  EventsMngr::OnReferrerInstall.Resubscribe(this, &SrvManager::OnReferrerInstall);
  // These keys are built with Pref, just as OnReferrerInstall builds the ones it stores.
  for (const char* name : {"referrer", "utm_source"}) {
    const std::string key = PrefsMngr::Pref(name);
    if (Prefs().HasKey(key)) Log::Info("Saved {}: {}", name, Prefs().GetString(key));
  }
  populatePlayerProgressionList();
}

void SrvManager::OnPause(bool paused) { StartRoutine(FollowingPause(paused)); }

// Each call runs its own routine and cancels none, so a pause and a quick resume both take effect
// in turn, each 0.6 s late. OnAppPaused and OnAppResumed set the same flag at once.
Routine SrvManager::FollowingPause(bool paused) {
  co_await Seconds(kPauseDelaySeconds);
  appIsPaused = paused;
  Prefs().Save();
}

void SrvManager::OnQuit() { Prefs().Save(); }

}  // namespace lollimar
