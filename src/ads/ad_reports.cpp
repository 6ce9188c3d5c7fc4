/*
 * Turns ad incidents and finished videos into analytics events. Each event carries the same
 * context of country, player level, app version, platform and store. The incident reports add the
 * device type and, where it applies, one more detail, while the video report puts the outcome
 * first. No state is kept between calls: each report builds its property list afresh and hands it
 * to XAnalytics::TrackEvent.
 */
#include "ads/ad_reports.h"

#include <array>

#include "ads/adapters/ad_adapter.h"
#include "engine/core/services.h"
#include "events/analytics_context.h"
#include "events/xanalytics.h"
#include "platform/reachability.h"
#include "shell/device/device_names.h"
#include "shell/device/xaqobject.h"

namespace lollimar::AdReports {
namespace {

constexpr const char* kWindowsVunglePluginVersion = "6.8.1.0";

const char* TrueOrFalse(bool value) { return value ? "True" : "False"; }

AnalyticsProperties WithContext(AnalyticsProperties properties) {
  properties.insert(properties.end(), {AnalyticsContext::Country(), AnalyticsContext::PlayerLevel(),
                                       AnalyticsContext::AppVersion(), AnalyticsContext::Platform(),
                                       AnalyticsContext::AppStore()});
  return properties;
}

AnalyticsProperties DeviceContext() {
  AnalyticsProperties properties = WithContext({});
  properties.emplace_back("CurrentDeviceType", NameOf(XAQOBJECT::CurrentDeviceType()));
  return properties;
}

void TrackVideoTrouble(const char* event) {
  AnalyticsProperties properties = DeviceContext();
  if (XAQOBJECT::IsWindowsUniversal()) {
    properties.emplace_back("VunglePluginVersion", kWindowsVunglePluginVersion);
  }
  XAnalytics::TrackEvent(event, properties);
}

// The status is used as an index into the names, so their order must follow the numbering of the
// enumeration. A status past the fifth name makes at() throw std::out_of_range, and a missing
// service gives the text "NULL".
const char* ReachabilityStatus() {
  constexpr std::array kNames{"Offline", "PendingVerification", "Error", "Mismatch", "NetVerified"};
  const auto* checker = CurrentServices().Find<platform::Reachability>();
  return checker != nullptr ? kNames.at(static_cast<std::size_t>(checker->status())) : "NULL";
}

}  // namespace

void NoNetReachability() {
  AnalyticsProperties properties = DeviceContext();
  properties.emplace_back("InternetReachabilityStatus", ReachabilityStatus());
  XAnalytics::TrackEvent("No NetReachability", properties);
}

void NoVideoUnits() { TrackVideoTrouble("No Video Ads Units"); }

void VideosNotInitialized() { TrackVideoTrouble("Not InitializedVideoRewardAds"); }

// A result without a payment goes out with its defaults: "Value" is then "-1", and currency and
// precision are "n/a".
void VideoFinished(const VideoAdResult& result) {
  XAnalytics::TrackEvent("Video Ads", WithContext({{"AdsProvider", NameOf(result.provider)},
                                                   {"Completed", TrueOrFalse(result.completed)},
                                                   {"Clicked", TrueOrFalse(result.clicked)},
                                                   {"Value", std::to_string(result.value)},
                                                   {"Currency", result.currency},
                                                   {"Precision", result.precision}}));
}

}  // namespace lollimar::AdReports
