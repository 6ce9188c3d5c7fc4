// SrvManager: asking the server which country the player is in.
#include "engine/core/services.h"
#include "engine/data/strings.h"
#include "engine/services/preferences.h"
#include "platform/server_access.h"
#include "server/server_keys.h"
#include "server/srv_manager.h"

namespace lollimar {
namespace {

constexpr auto kCountryLifetime = std::chrono::days(10);
constexpr int kMostLookups = 5;

bool LookupIsDue() {
  const std::string stored = Prefs().GetString(ServerKey::kCountryDate);
  if (stored.empty() || stored == ServerKey::kNotLookedUp) return true;
  if (Prefs().GetString(ServerKey::kCountry) == ServerKey::kNotLookedUp) return true;
  // Written in local time and read as UTC, which is near enough over ten days.
  const std::optional<CivilTime> date = ParseRfc1123(stored);
  return date && UtcNow() - FromUtc(*date) >= kCountryLifetime;
}

}  // namespace

std::string SrvManager::Country() {
  if (country_->empty()) country_ = Prefs().GetString(ServerKey::kCountry);
  return *country_;
}

void SrvManager::updateGeoIP() {
  if (LookupIsDue()) StartRoutine(wRequestUpdateGeoIPSrv());
}

Routine SrvManager::wRequestUpdateGeoIPSrv() {
  using Code = ServerRespondedEventArgs;
  Announce(Code::kCountryAsked);
  const std::string url = Use<platform::ServerAccess>().address + "getGeoIP.php";
  const Form form{{"CRPT", QUENVARCrypt()}, {"DUI", deviceId_}, {"Store", AppMarketName()}};
  std::string country;
  const ReplyCallback take = [&country](const std::string& body, bool success) {
    if (success) country = body;
  };

  for (int attempt = 1; attempt <= kMostLookups; ++attempt) {
    const Routine lookup = SendPostWebRequest(url, form, take);
    co_await lookup;
    if (!IsBlank(country)) {
      Prefs().SetString(ServerKey::kCountry, country);
      Prefs().SetString(ServerKey::kCountryDate, FormatRfc1123(InLocalZone(UtcNow())));
      Announce(Code::kCountryStored);
      co_return;
    }
    Announce(attempt < kMostLookups ? Code::kCountryFailed : Code::kCountryGivenUp);
  }
}

}  // namespace lollimar
