#include "events/analytics_context.h"

#include "engine/services/preferences.h"
#include "engine/services/screen.h"
#include "profile/profile_assistant.h"
#include "shell/device/xaqobject.h"

namespace lollimar::AnalyticsContext {

Property PlayerLevel(std::string key) {
  const UserProfile* profile = ProfileAssistant::LoadedProfile();
  return {std::move(key), profile != nullptr ? std::to_string(profile->current_level) : "NULL"};
}

Property PlayedSessionsCount() {
  return {"PlayedSessionsCount", std::to_string(Prefs().GetInt("PlayedNTimesLocal"))};
}

Property AppStartCount() {
  return {"AppStartCount", std::to_string(Prefs().GetInt("StartedNTimesLocal"))};
}

Property AppVersion() { return {"AppVersion", DeviceInfo().appVersion}; }

Property Platform() { return {"Platform", XAQOBJECT::ApplicationPlatformString()}; }

Property AppStore() { return {"AppStore", ""}; }

platform::AnalyticsProperties Around(platform::AnalyticsProperties first,
                                     const platform::AnalyticsProperties& last) {
  first.insert(first.end(),
               {PlayedSessionsCount(), AppStartCount(), AppVersion(), Platform(), AppStore()});
  first.insert(first.end(), last.begin(), last.end());
  return first;
}

}  // namespace lollimar::AnalyticsContext
