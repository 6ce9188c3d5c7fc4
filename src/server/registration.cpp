// SrvManager: who the player is to the server, and telling it so.
#include <fmt/format.h>

#include <array>

#include "engine/core/log.h"
#include "engine/data/json.h"
#include "engine/data/strings.h"
#include "engine/data/unique_text.h"
#include "engine/services/preferences.h"
#include "engine/services/screen.h"
#include "profile/prefs_mngr.h"
#include "profile/profile_keys.h"
#include "server/server_keys.h"
#include "server/server_prefs.h"
#include "server/srv_manager.h"
#include "server/wire.h"
#include "shell/device/device_names.h"
#include "shell/device/xaqobject.h"
#include "shell/startup/qgame_manager.h"
#include "social/social_keys.h"

namespace lollimar {
namespace {

namespace Prefixed = ServerKey::Prefixed;

constexpr double kRegistrationDelaySeconds = 0.1;
constexpr char kNoDeviceId[] = "n/a";  // as some devices report it, in either case

bool IsMissing(const std::string& id) { return id.empty() || Contains(ToLower(id), kNoDeviceId); }

SrvManager::Form RegistrationForm() {
  constexpr std::array kKindNames{"Unknown", "Handheld", "Console", "Desktop"};
  const platform::DeviceFacts& device = DeviceInfo();
  const std::string orientation = XAQOBJECT::GetScreenOrientation();
  SrvManager::Form form{
      {"Store", SrvManager::AppMarketName()},
      {"OS", device.operatingSystem},
      {"platform", XAQOBJECT::ApplicationPlatformString()},
      {"deviceModel", device.model},
      {"deviceName", device.name},
      {"deviceRes", fmt::format("{}x{}-{}", Screen::Width(), Screen::Height(), orientation)},
      {"deviceMemory", std::to_string(device.memoryMegabytes)},
      {"deviceType", kKindNames.at(static_cast<std::size_t>(device.kind))},
      {"devicelanguage", LanguageInitials()},
      {"appversion", std::to_string(SrvManager::AppVersionShort())},
      {"appName", QGameManager::GameName()},
      {"DUI", SrvManager::DUI()},
      {"CRPT", SrvManager::QUENVARCrypt()},
      {"screenSize", fmt::to_string(XAQOBJECT::GetScreenPhysicalSize())},
      {"deviceOrientation", orientation},
      {"appSDK", "Lollimar " + device.engineVersion}};
  wire::AddUserId(form);
  if (wire::AddSocialId(form, QSocialNetworks::Facebook)) {
    wire::AddCredential(form, "fbToken", SocialKey::kToken);
    wire::AddSocialProfile(form);
  }
  return form;
}

}  // namespace

std::string SrvManager::DUI() { return instance->deviceId_; }

std::string SrvManager::UserID() { return instance->userId_; }

bool SrvManager::_isValidDUI() const {
  return !IsBlank(deviceId_) && ToLower(deviceId_) != kNoDeviceId;
}

bool SrvManager::IsRegistered() {
  return Prefs().HasKey(ProfileKey::kRegisteredVersion) ||
         Prefs().HasKey(ServerKey::kRegisteredSocialId);
}

// The stored id is one that was made up here, or one that the server accepted as a change.
void SrvManager::setDUI() {
  ServerPrefs::MigrateToPlainKey(ServerKey::kDeviceId, ServerPrefs::Type::Text, false);
  const std::string stored = Prefs().GetString(ServerKey::kDeviceId);
  deviceId_ = DeviceInfo().uniqueId;
  if (IsMissing(deviceId_)) {
    deviceId_ = IsMissing(stored) ? "Generated_" + UniqueText() : stored;
    Prefs().SetString(ServerKey::kDeviceId, deviceId_);
  } else if (stored != deviceId_) {
    UpdateDUIOnServer(stored, deviceId_);
  }
  Log::Info("DUI:{}", deviceId_);
}

void SrvManager::UpdateDUIOnServer(const std::string& oldDUI, const std::string& newDUI) {
  if (oldDUI.empty() || newDUI.empty()) return;
  Post("UpdateDUI.php", {{"oldDUI", oldDUI}, {"newDUI", newDUI}, {"CRPT", QUENVARCrypt()}},
       [this, oldDUI](const std::string& body, bool success) {
         if (success && wire::HasSuccessMarker(body)) {
           Prefs().SetString(ServerKey::kOldDeviceId, oldDUI);
           Prefs().SetString(ServerKey::kDeviceId, deviceId_);
         } else {
           deviceId_ = oldDUI;
         }
       });
}

void SrvManager::tryRegiterOnServer() {
  Preferences& prefs = Prefs();
  ServerPrefs::MigrateToPlainKey(ProfileKey::kRegisteredVersion, ServerPrefs::Type::Integer);
  if (prefs.GetInt(ProfileKey::kRegisteredVersion) != AppVersionFullInt()) {
    registerOnServer();
    prefs.SetInt(PrefsMngr::Pref(Prefixed::kFirstPlay), ServerPrefs::kFirstPlayAhead);
    const std::string sound = PrefsMngr::Pref(Prefixed::kSoundEnabled);
    if (!prefs.HasKey(sound)) prefs.SetInt(sound, 1);
  } else if (prefs.GetBool(PrefsMngr::Pref(Prefixed::kRegisteredWithoutDeviceId)) &&
             _isValidDUI()) {
    registerOnServer();
  }
}

void SrvManager::tryToRegisterOnServerBySocialID() {
  if (!Prefs().HasKey(ServerKey::kRegisteredSocialId) && Prefs().HasKey(SocialKey::kUserId)) {
    registerOnServer();
  }
}

void SrvManager::registerOnServer() {
  StartRoutine(wRequestRegSrv(
      [this](const std::string& reply) { ProcessJsonResponseOnRegistration(reply); }));
}

Routine SrvManager::wRequestRegSrv(TextCallback callBack) {
  co_await Seconds(kRegistrationDelaySeconds);
  Post("Registration.php", RegistrationForm(), wire::TrimmedOrEmpty(std::move(callBack)));
}

void SrvManager::ProcessJsonResponseOnRegistration(const std::string& reply) {
  const std::string text = wire::OneLine(reply);
  if (text.empty()) return;
  RootJsonResponse response;
  try {
    response = RootJsonResponse::Parse(text);
  } catch (const DataError& error) {
    Log::Warning("Json - error:{}", error.what());
    return;
  }
  try {
    ApplyRegistration(response);
  } catch (const std::exception& error) {
    throw std::runtime_error(
        fmt::format("OHHHH -> json: {}  ---  Exception: {}", reply, error.what()));
  }
}

void SrvManager::ApplyRegistration(const RootJsonResponse& reply) {
  Preferences& prefs = Prefs();
  if (!reply.UsrID.empty()) {
    userId_ = reply.UsrID;
    prefs.SetString(ServerKey::kUserId, userId_);
    prefs.Save();  // to a server, a game that has forgotten its name has lost its save
  }
  if (wire::HasSuccessMarker(reply.ServerResponse)) {
    prefs.SetInt(ProfileKey::kRegisteredVersion, AppVersionFullInt());
  }
  const bool firstSocial = !reply.SocialID.empty() && !prefs.HasKey(ServerKey::kRegisteredSocialId);
  if (!reply.SocialID.empty()) prefs.SetString(ServerKey::kRegisteredSocialId, reply.SocialID);

  const bool withoutDeviceId = Contains(reply.RegState, "DUIisNULL");
  prefs.SetBool(PrefsMngr::Pref(Prefixed::kRegisteredWithoutDeviceId), withoutDeviceId);
  if (withoutDeviceId) return;

  const bool recovered = prefs.GetBool(PrefsMngr::Pref(Prefixed::kProgressionRecovered));
  if (Contains(reply.RegState, "Updated") && (!recovered || firstSocial)) {
    StartRoutine(restorePlayerProgression(reply));
  }
  if (reply.RR == 0) prefs.SetBool(PrefsMngr::Pref(ProfileKey::kGiveRatingGift), true);
}

}  // namespace lollimar
