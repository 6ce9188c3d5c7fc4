/*
 * Forms analytics properties as key and text pairs, from the loaded profile, the preferences and
 * SrvManager, read afresh at each call. Around joins the common ones to an event's own.
 */
#include "events/analytics_context.h"

#include <fmt/format.h>

#include "engine/services/preferences.h"
#include "profile/profile_assistant.h"
#include "server/server_keys.h"
#include "server/srv_manager.h"
#include "shell/device/xaqobject.h"

namespace lollimar::AnalyticsContext {

Property PlayerLevel(std::string key) {
  const UserProfile* profile = ProfileAssistant::LoadedProfile();
  return {std::move(key), profile != nullptr ? std::to_string(profile->current_level) : "NULL"};
}

Property PlayedSessionsCount() {
  // A count that was never stored reads as 0, so the property is sent either way.
  return {"PlayedSessionsCount", std::to_string(Prefs().GetInt(ServerKey::kPlaysInAll))};
}

Property AppStartCount() {
  return {"AppStartCount", std::to_string(Prefs().GetInt(ServerKey::kStartsInAll))};
}

Property AppVersion() { return {"AppVersion", fmt::to_string(SrvManager::AppVersionFull())}; }

Property Platform() { return {"Platform", XAQOBJECT::ApplicationPlatformString()}; }

Property AppStore() { return {"AppStore", SrvManager::AppMarketName()}; }

Property Country() { return {"Country", SrvManager::Country()}; }

platform::AnalyticsProperties Around(platform::AnalyticsProperties first,
                                     const platform::AnalyticsProperties& last) {
  // The order is first, common, last. Nothing merges equal keys, so a caller should not pass one
  // of these five again. PlayerLevel and Country are not among them and must be passed in.
  first.insert(first.end(),
               {PlayedSessionsCount(), AppStartCount(), AppVersion(), Platform(), AppStore()});
  first.insert(first.end(), last.begin(), last.end());
  return first;
}

}  // namespace lollimar::AnalyticsContext
