// The two services that record how the game is used.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/service.h"

namespace lollimar::platform {

using AnalyticsProperties = std::vector<std::pair<std::string, std::string>>;

inline AnalyticsProperties Joined(AnalyticsProperties first, const AnalyticsProperties& rest) {
  first.insert(first.end(), rest.begin(), rest.end());
  return first;
}

// The kind of money behind an item event: coins, and the goods they buy, are soft currency.
enum class CurrencyType { Soft };

// Soft currency or goods changing hands.
struct ItemTransaction {
  CurrencyType currencyType = CurrencyType::Soft;
  std::string store;
  int amount = 0;
  std::string itemId;
  int balance = 0;
  std::string itemType;
  std::string level;
};

class Analytics : public Service {
 public:
  virtual void TrackEvent(const std::string& name, const AnalyticsProperties& properties) = 0;
};

// Events with a fixed meaning, which dashboards understand without being told.
class StandardAnalytics : public Service {
 public:
  virtual void FirstInteraction() = 0;
  virtual void LevelComplete(int level, const AnalyticsProperties& properties) = 0;
  virtual void LevelFail(int level, const AnalyticsProperties& properties) = 0;
  virtual void ItemAcquired(const ItemTransaction& transaction) = 0;
  virtual void ItemSpent(const ItemTransaction& transaction) = 0;
  virtual void SocialShare(const std::string& shareType, const std::string& network,
                           const AnalyticsProperties& properties) = 0;
};

}  // namespace lollimar::platform
