// Stands in for both analytics services: every event becomes a line of the log.
#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "platform/analytics.h"

namespace lollimar {

// The latest events of one service.
class AnalyticsJournal {
 public:
  struct Event {
    std::string name;
    platform::AnalyticsProperties properties;

    // The value of a property; empty when the event has none of that name.
    std::string operator[](std::string_view property) const;
    // The names of its properties, in the order in which they were handed over.
    std::vector<std::string> Keys() const;
  };

  std::deque<Event> events;  // oldest first

  std::vector<Event> Named(std::string_view name) const;

 protected:
  void Record(std::string name, platform::AnalyticsProperties properties);
};

class LoggedAnalytics : public platform::Analytics, public AnalyticsJournal {
 public:
  void TrackEvent(const std::string& name,
                  const platform::AnalyticsProperties& properties) override {
    Record(name, properties);
  }
};

// An event is named after its operation, and its first properties after the operation's arguments.
class LoggedStandardAnalytics : public platform::StandardAnalytics, public AnalyticsJournal {
 public:
  void FirstInteraction() override;
  void LevelComplete(int level, const platform::AnalyticsProperties& properties) override;
  void LevelFail(int level, const platform::AnalyticsProperties& properties) override;
  void ItemAcquired(const platform::ItemTransaction& transaction) override;
  void ItemSpent(const platform::ItemTransaction& transaction) override;
  void SocialShare(const std::string& shareType, const std::string& network,
                   const platform::AnalyticsProperties& properties) override;
};

}  // namespace lollimar
