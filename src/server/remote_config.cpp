// SrvManager: what the server hands out to every player: switches, level changes and ad units.
#include <algorithm>
#include <array>

#include "ads/units/ad_enums.h"
#include "engine/core/log.h"
#include "engine/data/json.h"
#include "engine/data/strings.h"
#include "engine/services/preferences.h"
#include "events/events_mngr.h"
#include "profile/prefs_mngr.h"
#include "server/server_keys.h"
#include "server/srv_manager.h"
#include "server/wire.h"
#include "shell/device/xaqobject.h"

namespace lollimar {
namespace {

// Both ad switches wait this long between storing a new value and announcing it.
constexpr double kAdSwitchDelaySeconds = 0.5;

// Pairs each kind of ad with the member of the reply that holds its list. ProcessReceivedAdUnits
// walks this table, so a kind without a row here never reaches the callback.
constexpr std::array kAdUnitLists{
    std::pair{AdsDataType::BannerAdsData, "BannerAdUnits"},
    std::pair{AdsDataType::InterstitialAdsData, "InterstitialAdUnits"},
    std::pair{AdsDataType::VideoRewardAdsData, "VideoRewardAdUnits"}};

// ProcessJsonAppInfoServer looks up the destination block by this name. The Windows market gives
// "Windows10" on Windows 10 and its ordinary market name otherwise.
std::string PlatformName() {
  const bool onWindows = SrvManager::GetAppMarket() == SrvManager::Store::Windows;
  return onWindows && XAQOBJECT::IsWindows10() ? "Windows10" : SrvManager::AppMarketName();
}

// An update is compulsory only if the block says so and the running version lies below the limit;
// a limit of 0 or less covers every older version. With Version 130 and a limit of 125, version
// 120 must update, 127 is merely told, and 130 hears nothing.
void OfferUpdate(const Destination& block) {
  const int version = SrvManager::AppVersionShort();
  if (version >= block.Version) return;
  const int oldestAllowed = block.MustUpdateForVersionsLessThan;
  const bool compulsory = block.MustUpdate && (oldestAllowed <= 0 || version < oldestAllowed);
  EventsMngr::SendUpdateAvailable(block.Version, block.UpdateAlert, compulsory, block.UpdateNote);
}

}  // namespace

// The caller's parameters follow the two fixed fields, and the reply comes back later through the
// callback.
void SrvManager::GetSpecifiedDataFromServer(const std::string& whatsNeeded, TextCallback callBack,
                                            const Form& parameters) {
  Form form{{"CRPT", QUENVARCrypt()}, {"WhatsNeeded", whatsNeeded}};
  form.insert(form.end(), parameters.begin(), parameters.end());
  Post("Data.php", std::move(form), wire::TrimmedOrEmpty(std::move(callBack)));
}

void SrvManager::forceReloadJson() { requestLoadJsonFromServer(); }

void SrvManager::requestLoadJsonFromServer() {
  GetSpecifiedDataFromServer("AppInfo", [this](const std::string& reply) {
    // Set for a failed reply too: it says that the question was answered, not that there is data.
    appInfoSettled = true;
    if (reply.empty()) {
      Announce(ServerRespondedEventArgs::kAppInfoFailed);
      return;
    }
    // The reply is processed before the announcement, so that listeners find the new switches in
    // place.
    ProcessJsonAppInfoServer(reply);
    jsonIsLoaded = true;
    Announce(ServerRespondedEventArgs::kAppInfoHandled);
  });
}

void SrvManager::ProcessJsonAppInfoServer(const std::string& jsonString) {
  if (IsBlank(jsonString)) return;
  try {
    // Parse throws before the assignment happens, so unreadable text leaves the earlier info as it
    // was.
    jsonAppInfoServer = JsonAppInfoServer::Parse(jsonString, makerAddresses);
  } catch (const DataError& error) {
    Log::Warning("Unable to deserialize JsonAppInfoServer! {}", error.what());
    return;
  }
  const JsonAppInfoServer& info = jsonAppInfoServer;
  if (!info.email.empty()) Prefs().SetString(ServerKey::kContactEmail, info.email);

  // The first block for this platform counts. Without one, neither the switches nor the levels
  // version are looked at.
  const auto block = std::ranges::find(info.Destinations, PlatformName(), &Destination::Platform);
  if (block == info.Destinations.end()) return;
  ApplyDestination(*block);
  // The stored version rises only once RemoteLevelsData has parsed the new levels, so a failed
  // download is asked for again with the next app info.
  if (Prefs().GetInt(PrefsMngr::Pref(ServerKey::Prefixed::kLevelsVersion)) < info.LevelsVersion) {
    requestLoadLevelsDataFromServer();
  }
}

void SrvManager::ApplyDestination(const Destination& block) {
  Preferences& prefs = Prefs();
  AllowRating = block.AllowRating;
  prefs.SetBool(ServerKey::kAllowRating, block.AllowRating);
  prefs.SetInt(PrefsMngr::Pref(ServerKey::Prefixed::kAllowRatingFromLevel),
               block.AllowRatingFromLevel);
  OfferUpdate(block);

  const int analyticsFrom = block.MinAppVersionToEnableCustomEventsAnayltics;
  // 0 means that no version qualifies. The flag is only ever raised here, so a later block does
  // not lower it again.
  if (analyticsFrom != 0 && AppVersionShort() >= analyticsFrom) EnableCustomEventsAnayltics = true;

  StartRoutine(setAllowBannerAds(block.AllowBannerAds));
  StartRoutine(setAllowInterstitialBannerAds(block.AllowInterstitialBannerAds));
  prefs.SetInt(ServerKey::kDailyRewardAdsLimit, block.DailyRAds);
  prefs.SetInt(ServerKey::kSessionRewardAdsLimit, block.SessionRAds);
  prefs.Save();
}

// The field and the preference change before the wait; listeners hear of it afterwards.
Routine SrvManager::setAllowBannerAds(bool allow) {
  AllowBannerAds = allow;
  Prefs().SetBool(ServerKey::kAllowBannerAds, allow);
  co_await Seconds(kAdSwitchDelaySeconds);
  EventsMngr::ServerSaidSetBannerAds(allow);
}

// Keeps the same order as setAllowBannerAds but runs as a routine of its own, so the two waits
// overlap instead of adding up.
Routine SrvManager::setAllowInterstitialBannerAds(bool allow) {
  AllowInterstitialBannerAds = allow;
  Prefs().SetBool(ServerKey::kAllowInterstitialBannerAds, allow);
  co_await Seconds(kAdSwitchDelaySeconds);
  EventsMngr::ServerSaidSetInterstitialBannerAds(allow);
}

void SrvManager::requestLoadLevelsDataFromServer() {
  GetSpecifiedDataFromServer("LevelsData", [](const std::string& reply) {
    // The whole reply is passed on as it came, and RemoteLevelsData parses it. An empty reply must
    // not get through, because that listener takes empty text as the order to reload what is
    // stored.
    if (Contains(reply, "OK")) {
      EventsMngr::SendOnNewLevelsDataAvailable(reply);
    } else {
      Log::Warning("loadJsonLevelsDataFromServer Not OK!!!");
    }
  });
}

void SrvManager::LoadAdUnitsFromServer(QAdType adType, int schemaVersion,
                                       AdUnitsCallback callback) {
  const auto onReply = [callback = std::move(callback)](const std::string& reply) {
    ProcessReceivedAdUnits(reply, callback);
  };
  GetSpecifiedDataFromServer(
      "AdUnits", onReply,
      {{"AdType", std::string(NameOf(adType))}, {"SchemaVersion", std::to_string(schemaVersion)}});
}

// The callback runs only for a reply that could be read; blank text, a JSON null or broken JSON
// leave it uncalled.
void SrvManager::ProcessReceivedAdUnits(const std::string& response,
                                        const AdUnitsCallback& callback) {
  if (IsBlank(response)) return;
  try {
    const Json units = Json::Parse(response);
    if (units.IsNull()) return;
    std::map<AdsDataType, std::string> lists;
    for (const auto& [kind, member] : kAdUnitLists) {
      const Json list = units[member];
      // A kind with an empty list is left out of the map, so the callback may receive fewer kinds
      // than the table has, or none. Each list is passed on as JSON text.
      if (!list.Items().empty()) lists[kind] = list.Dump();
    }
    if (callback) callback(lists);
  } catch (const std::exception&) {
    Log::Warning("Unable to deserialize adUnitsResponse!");
  }
}

}  // namespace lollimar
