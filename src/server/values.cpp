// SrvManager: single named values, the rating answer and its reward, and where an install came
// from.
#include <array>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/data/json.h"
#include "engine/data/strings.h"
#include "engine/services/preferences.h"
#include "profile/prefs_mngr.h"
#include "profile/profile_keys.h"
#include "server/server_keys.h"
#include "server/server_prefs.h"
#include "server/srv_manager.h"
#include "server/wire.h"
#include "shell/device/device_enums.h"
#include "shell/startup/qgame_manager.h"

namespace lollimar {
namespace {

constexpr char kEndpoint[] = "SendVal.php";

// The names stand in the order of the enumerators in Rate, which serve as the index, so the two
// must change together. A value past the end throws from at(). The pointer stays valid because it
// refers to a string literal.
const char* Name(SrvManager::Rate rated) {
  constexpr std::array kNames{"Yes", "No", "Later", "DontLike", "Contact"};
  return kNames.at(static_cast<std::size_t>(rated));
}

// An empty reply, one that doesn't parse and one without the success marker all give 0, so the
// caller needs no separate error path.
int CoinsGranted(const std::string& reply) {
  if (reply.empty()) return 0;
  try {
    const BaseJsonResponse response = BaseJsonResponse::Parse(reply);
    return wire::HasSuccessMarker(response.ServerResponse) ? response.CoinsToRedeem : 0;
  } catch (const DataError& error) {
    Log::Warning("Unable to Deserialize BaseJsonResponse! {}", error.what());
    return 0;
  }
}

}  // namespace

void SrvManager::sendValueToServer(const std::string& key, const std::string& value) {
  if (IsBlank(key)) throw std::invalid_argument("p_key: Should not be null or empty!");
  const std::optional<int> number = ParseInt(value);
  // Tested before the device id, so a reward is counted even while there is no valid id to send
  // with.
  if (key == ServerKey::Prefixed::kRatingReward) {
    if (!number) throw std::invalid_argument("A rating reward must be a whole number: " + value);
    // It goes with the next statistics upload.
    ServerPrefs::AddTo(PrefsMngr::Pref(key), *number);
    return;
  }
  if (!_isValidDUI()) return;

  // A whole number goes in the form to_string gives it, any other text unchanged.
  Form form{{"CRPT", QUENVARCrypt()},
            {"key", key},
            {"DUI", deviceId_},
            {"appName", QGameManager::GameName()},
            {"value", number ? std::to_string(*number) : value}};
  wire::AddUserId(form);
  wire::AddSocialId(form, QSocialNetworks::Facebook);
  Post(kEndpoint, std::move(form), [](const std::string& body, bool success) {
    if (!success || !wire::HasSuccessMarker(body)) Log::Warning("sendValueToSrv Not OK!!!");
  });
}

// Only stores the answer and the version it was given for; nothing is sent from here.
void SrvManager::OnRate(Rate rated) {
  Prefs().SetString(ProfileKey::kRatedState, Name(rated));
  Prefs().SetInt(ProfileKey::kRatedVersion, AppVersionShort());
}

// An unregistered player gets 0 before this returns, others get their answer later. The callback
// is called without a test, so it must not be empty.
void SrvManager::RequestRatingRewardFromServer(Rate rated, std::function<void(int)> callBack) {
  if (IsRegistered()) {
    instance->StartRoutine(instance->wRequestRatingReward(rated, std::move(callBack)));
  } else {
    callBack(0);
  }
}

// The parameters are taken by value because the routine goes on after its caller has returned.
Routine SrvManager::wRequestRatingReward(Rate rated, std::function<void(int)> callBack) {
  if (!Prefs().HasKey(ProfileKey::kRegisteredVersion)) tryRegiterOnServer();
  // The form is built after the wait, so that AddUserId finds an id which a registration started
  // above has stored by then.
  co_await UntilNoRequest();
  Form form{{"RequestRatingReward", "yes"},
            {"RatedState", Name(rated)},
            {"RatedVersion", std::to_string(AppVersionShort())},
            {"appName", QGameManager::GameName()},
            {"CRPT", QUENVARCrypt()}};
  wire::AddUserId(form);
  // A failed request arrives here as the empty text, which CoinsGranted turns into 0, so the
  // callback hears of failures too.
  const auto onReply = [callBack](const std::string& reply) { callBack(CoinsGranted(reply)); };
  Post(kEndpoint, std::move(form), wire::TrimmedOrEmpty(onReply));
}

void SrvManager::OnReferrerInstall(const std::string& key, const std::string& value) {
  const std::string stored = PrefsMngr::Pref(key);
  // The first value for a key stands, and later ones are ignored.
  if (!Prefs().HasKey(stored)) Prefs().SetString(stored, value);
}

}  // namespace lollimar
