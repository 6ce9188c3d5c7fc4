// The one road by which usage events leave the game.
#pragma once

#include <optional>
#include <string>

#include "platform/analytics.h"

namespace lollimar {

using platform::AnalyticsProperties;

class XAnalytics {
 public:
  // Adds nothing: callers take the common properties from AnalyticsContext.
  // Throws std::invalid_argument for a blank key or absent data.
  static void TrackEvent(const std::string& key, const std::optional<AnalyticsProperties>& data);
};

}  // namespace lollimar
