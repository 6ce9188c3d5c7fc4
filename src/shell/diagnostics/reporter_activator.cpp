/*
 * Counts taps and acts when the count reaches set thresholds: one shows the log viewer and writes
 * the facts of the device, the profile and the ads to the log, the other offers the reset button
 * for a few taps. The counter is not set back, so a threshold is passed once in the object's life.
 * The stored debug setting is separate from the taps and is applied in OnStart.
 */
#include "shell/diagnostics/reporter_activator.h"

#include "ads/qads_manager.h"
#include "engine/services/preferences.h"
#include "engine/services/screen.h"
#include "profile/prefs_mngr.h"
#include "profile/profile_keys.h"
#include "server/server_keys.h"
#include "server/srv_manager.h"
#include "shell/device/device_names.h"
#include "shell/device/xaqobject.h"

namespace lollimar {
namespace {

// With the threshold at 15, the button appears on tap 15, stays for 16 and 17, and goes on 18.
constexpr int kClicksResetButtonStays = 2;

void LogIfStored(const char* label, const std::string& key) {
  // A missing key leaves no line at all, whereas the facts logged directly appear even when empty.
  if (Prefs().HasKey(key)) Log::Info("{}: {}", label, Prefs().GetString(key));
}

void LogBannerSettings() {
  const QAdsManager* ads = QAdsManager::main;
  // Without a manager the line keeps its usual shape, with the provider names left blank.
  if (ads == nullptr) return Log::Info("Banner: False -  - ");
  Log::Info("Banner: {} - {} - {}", QAdsManager::IsBannerAdsEnabled() ? "True" : "False",
            NameOf(ads->androidBanerAdsProviderPortrait),
            NameOf(ads->androidBannerAdsProviderLandscape));
}

void LogFacts() {
  const platform::DeviceFacts& device = DeviceInfo();
  LogIfStored("utm_source", PrefsMngr::Pref("utm_source"));
  LogIfStored("referrer", PrefsMngr::Pref("referrer"));
  LogIfStored("oldDUI", PrefsMngr::Pref(ServerKey::kOldDeviceId));
  LogIfStored("oldDUI", ServerKey::kOldDeviceId);  // where the server client keeps it
  Log::Info("DUI: {}", SrvManager::DUI());
  Log::Info("User: usr_{}", Prefs().GetString(ServerKey::kUserId));
  Log::Info("Country: {}", SrvManager::Country());
  Log::Info("R: {}", Prefs().GetInt(ProfileKey::kRated));
  LogBannerSettings();
  Log::Info("Resolution: {}x{}", Screen::Width(), Screen::Height());
  Log::Info("Orientation: {}", NameOf(XAQOBJECT::currentDeviceOrientation()));
  Log::Info("Platform: {}", XAQOBJECT::ApplicationPlatformString());
  Log::Info("OS: {}", device.operatingSystem);
  Log::Info("deviceModel: {}", device.model);
  Log::Info("deviceName: {}", device.name);
  Log::Info("deviceRAM: {}", device.memoryMegabytes);
  Log::Info("VersionF: {}", SrvManager::AppVersionFull());
  Log::Info("IR: {}", Prefs().GetString(ServerKey::kInstallReferrer));
  Log::Info("BannerAdUnit: {}", *QAdsManager::BannerAdUnit);
  Log::Info("InterstitialADUnit: {}", *QAdsManager::InterstitialAdUnit);
  Log::Info("Windows10Build: {}", XAQOBJECT::Windows10Build());
}

}  // namespace

void ReporterActivator::OnStart() {
  // With no stored setting, the viewer stays as it already is.
  if (logViewer) logViewer->SetActive(Prefs().GetBool(kEnableDebugKey, logViewer->activeSelf()));
}

void ReporterActivator::IncreaseClicks() {
  ++counter;
  // Equality rather than "at least", so that further taps do not log the facts again.
  if (counter == ClicksToActivate && logViewer) {
    logViewer->SetActive(true);
    LogFacts();
  }
  if (!_resetButton) return;
  if (counter == _clicksToActivateResetButton) _resetButton->SetActive(true);
  if (counter > _clicksToActivateResetButton + kClicksResetButtonStays) {
    _resetButton->SetActive(false);
  }
}

void ReporterActivator::EnableDebuggingOnStartup(bool enable) {
  // This stores the setting without touching a viewer that is already there.
  Prefs().SetBool(kEnableDebugKey, enable);
  Prefs().Save();
}

}  // namespace lollimar
