#include "shell/diagnostics/reporter_activator.h"

#include "engine/services/preferences.h"
#include "engine/services/screen.h"
#include "profile/prefs_mngr.h"
#include "profile/profile_keys.h"
#include "server/server_keys.h"
#include "server/srv_manager.h"
#include "shell/device/xaqobject.h"

namespace lollimar {
namespace {

constexpr int kClicksResetButtonStays = 2;

const char* OrientationName() {
  switch (XAQOBJECT::currentDeviceOrientation()) {
    case QDeviceOrientation::Portrait: return "Portrait";
    case QDeviceOrientation::Landscape: return "Landscape";
    case QDeviceOrientation::Square: return "Square";
    default: return "Unknown";
  }
}

void LogIfStored(const char* label, const std::string& key) {
  if (Prefs().HasKey(key)) Log::Info("{}: {}", label, Prefs().GetString(key));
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
  Log::Info("Resolution: {}x{}", Screen::Width(), Screen::Height());
  Log::Info("Orientation: {}", OrientationName());
  Log::Info("Platform: {}", XAQOBJECT::ApplicationPlatformString());
  Log::Info("OS: {}", device.operatingSystem);
  Log::Info("deviceModel: {}", device.model);
  Log::Info("deviceName: {}", device.name);
  Log::Info("deviceRAM: {}", device.memoryMegabytes);
  Log::Info("VersionF: {}", SrvManager::AppVersionFull());
  Log::Info("IR: {}", Prefs().GetString(ServerKey::kInstallReferrer));
  Log::Info("Windows10Build: {}", XAQOBJECT::Windows10Build());
}

}  // namespace

void ReporterActivator::OnStart() {
  if (logViewer) logViewer->SetActive(Prefs().GetBool(kEnableDebugKey, logViewer->activeSelf()));
}

void ReporterActivator::IncreaseClicks() {
  ++counter;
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
  Prefs().SetBool(kEnableDebugKey, enable);
  Prefs().Save();
}

}  // namespace lollimar
