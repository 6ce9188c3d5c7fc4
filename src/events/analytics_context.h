// The properties that many analytics events carry, each formed in one place.
#pragma once

#include <string>

#include "platform/analytics.h"

namespace lollimar::AnalyticsContext {

using Property = platform::AnalyticsProperties::value_type;

// The player's level, or "NULL" without a profile.
Property PlayerLevel(std::string key = "Level");
Property PlayedSessionsCount();
Property AppStartCount();
Property AppVersion();
Property Platform();
Property AppStore();
Property Country();

// `first`, then the five properties from PlayedSessionsCount to AppStore, then `last`.
platform::AnalyticsProperties Around(platform::AnalyticsProperties first,
                                     const platform::AnalyticsProperties& last = {});

}  // namespace lollimar::AnalyticsContext
