/*
 * Brings the stored preferences into the shape that the server client expects, once for each start
 * of the game. Values under old keys are moved first, then missing keys get their defaults, and
 * the start is counted last. Neither moving nor filling in overwrites a key that exists, so what
 * the player has gathered survives each start.
 */
#include "server/server_prefs.h"

#include <stdexcept>

#include "engine/data/strings.h"
#include "engine/services/preferences.h"
#include "engine/services/screen.h"
#include "profile/prefs_mngr.h"
#include "profile/profile_keys.h"
#include "profile/saturating_add.h"
#include "server/server_keys.h"
#include "server/srv_manager.h"

namespace lollimar::ServerPrefs {
namespace {

namespace Prefixed = ServerKey::Prefixed;

constexpr int kRatingFromLevel = 10;
// Sets where the levels version begins for a fresh install: version 12 starts at 1200, so the
// server's levels are fetched only from 1201 on.
constexpr int kLevelsVersionsPerRelease = 100;

void Move(const std::string& from, std::string_view to, Type type, bool deleteOld = true) {
  Preferences& prefs = Prefs();
  // A value under the new key wins. The old one then stays where it is, even if deleteOld is set.
  if (!prefs.HasKey(from) || prefs.HasKey(to)) return;
  switch (type) {
    case Type::Integer: prefs.SetInt(to, prefs.GetInt(from)); break;
    case Type::Text: prefs.SetString(to, prefs.GetString(from)); break;
    case Type::YesNo: prefs.SetBool(to, prefs.GetBool(from)); break;
  }
  if (deleteOld) prefs.DeleteKey(from);
}

void MoveOldKeys() {
  Move(PrefsMngr::Pref("EnableBannerAds"), ServerKey::kAllowBannerAds, Type::YesNo);
  Move(PrefsMngr::Pref("DUIisNULL"), PrefsMngr::Pref(Prefixed::kRegisteredWithoutDeviceId),
       Type::YesNo);
  MigrateToPlainKey(ServerKey::kCountry, Type::Text);
  MigrateToPlainKey(ServerKey::kCountryDate, Type::Text);
  MigrateToPlainKey(ServerKey::kStartsInAll, Type::Integer);
  MigrateToPlainKey(ServerKey::kStartsSinceUpload, Type::Integer);
  MigrateToPlainKey(ServerKey::kAllowRating, Type::YesNo);
  MigrateToPlainKey(ProfileKey::kRated, Type::Integer);
  MigrateToPlainKey(ProfileKey::kRatedState, Type::Text);
  MigrateToPlainKey(ProfileKey::kRatedVersion, Type::Integer);
}

void Default(std::string_view key, int value) {
  if (!Prefs().HasKey(key)) Prefs().SetInt(key, value);
}
void Default(std::string_view key, const std::string& value) {
  if (!Prefs().HasKey(key)) Prefs().SetString(key, value);
}
// Has a name of its own because a bool passed to Default would pick the int overload and be stored
// as a number.
void DefaultToNo(std::string_view key) {
  if (!Prefs().HasKey(key)) Prefs().SetBool(key, false);
}

// "2.1" of "2.1.7".
std::string EngineRelease() {
  std::vector<std::string> parts = Split(DeviceInfo().engineVersion, '.');
  // A version with fewer than three parts stays whole, so "5" gives "5".
  if (parts.size() > 2) parts.resize(2);
  return JoinText(parts, ".");
}

// Afterwards these keys can be read without asking whether they exist.
void WriteDefaults(const std::string& deviceId) {
  for (const char* key : {Prefixed::kLevelsData, Prefixed::kProgression}) {
    Default(PrefsMngr::Pref(key), "");
  }
  for (const char* key : {Prefixed::kFinishedPlays, Prefixed::kRatingReward, Prefixed::kPlays,
                          Prefixed::kPlaySeconds}) {
    Default(PrefsMngr::Pref(key), 0);
  }
  Default(PrefsMngr::Pref(Prefixed::kLevelsVersion),
          SrvManager::AppVersionShort() * kLevelsVersionsPerRelease);
  if (const std::string release = EngineRelease(); !release.empty()) {
    // The engine release itself is the key, so each release keeps the device id with which it was
    // first started.
    Default(PrefsMngr::Pref(release), deviceId);
  }
  DefaultToNo(PrefsMngr::Pref(Prefixed::kRegisteredWithoutDeviceId));
  Default(ServerKey::kCountry, ServerKey::kNotLookedUp);
  Default(ServerKey::kCountryDate, ServerKey::kNotLookedUp);

  DefaultToNo(ServerKey::kAllowRating);
  DefaultToNo(PrefsMngr::Pref(ProfileKey::kGiveRatingGift));
  Default(PrefsMngr::Pref(Prefixed::kAllowRatingFromLevel), kRatingFromLevel);
  Default(ProfileKey::kRatedState, "");
  Default(ProfileKey::kRatedVersion, 0);
}

void CountStart() {
  const std::string laterStarts = PrefsMngr::Pref(Prefixed::kLaterStarts);
  // The key is looked for before AddTo creates it. Adding 0 on the first start only brings it into
  // being, which is why WriteDefaults must not write this key.
  AddTo(laterStarts, Prefs().HasKey(laterStarts) ? 1 : 0);
  AddTo(ServerKey::kStartsInAll, 1);
  AddTo(ServerKey::kStartsSinceUpload, 1);
}

}  // namespace

void MigrateToPlainKey(std::string_view key, Type type, bool deleteOld) {
  // Thrown before any preference is touched.
  if (IsBlank(key)) throw std::invalid_argument("key should not be null or empty!");
  Move(PrefsMngr::Pref(key), key, type, deleteOld);
}

// The order matters: defaults written first would occupy the new keys, and Move would then leave
// the old values behind.
void initializePrefs(const std::string& deviceId) {
  MoveOldKeys();
  WriteDefaults(deviceId);
  CountStart();
}

// The sum stops at the limit of int instead of wrapping round.
void AddTo(std::string_view key, int amount) {
  Prefs().SetInt(key, SaturatingAdd(Prefs().GetInt(key), amount));
}

}  // namespace lollimar::ServerPrefs
