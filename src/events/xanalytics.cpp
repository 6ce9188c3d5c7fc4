#include "events/xanalytics.h"

#include <stdexcept>

#include "engine/core/services.h"
#include "engine/data/strings.h"

namespace lollimar {

void XAnalytics::TrackEvent(const std::string& key,
                            const std::optional<AnalyticsProperties>& data) {
  if (IsBlank(key)) throw std::invalid_argument("key should not be null or empty!");
  if (!data) throw std::invalid_argument("data should not be null!");
  Use<platform::Analytics>().TrackEvent(key, *data);
}

}  // namespace lollimar
