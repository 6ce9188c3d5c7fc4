/*
 * Turns analytics calls into named events with text properties. Each operation builds its list and
 * hands it to Record, which writes a log line and keeps the event in a queue of limited length.
 * Named and the methods of Event read the kept events back.
 */
#include "standins/analytics.h"

#include <algorithm>
#include <iterator>

#include "engine/core/log.h"

namespace lollimar {
namespace {

using platform::AnalyticsProperties;
using platform::Joined;

constexpr std::size_t kKeptEvents = 200;

std::string NameOf(platform::CurrencyType currencyType) {
  switch (currencyType) {
    case platform::CurrencyType::Soft: return "Soft";
  }
  // A type with no name above comes out as its number, so the transaction is still recorded.
  return std::to_string(static_cast<int>(currencyType));
}

// Keys returns the names in the order of this list.
AnalyticsProperties PropertiesOf(const platform::ItemTransaction& transaction) {
  return {{"currencyType", NameOf(transaction.currencyType)},
          {"store", transaction.store},
          {"amount", std::to_string(transaction.amount)},
          {"itemId", transaction.itemId},
          {"balance", std::to_string(transaction.balance)},
          {"itemType", transaction.itemType},
          {"level", transaction.level}};
}

}  // namespace

// The first match wins if a name occurs twice. An empty result may also mean that the property is
// there with an empty value.
std::string AnalyticsJournal::Event::operator[](std::string_view property) const {
  for (const auto& [key, value] : properties) {
    if (key == property) return value;
  }
  return {};
}

std::vector<std::string> AnalyticsJournal::Event::Keys() const {
  std::vector<std::string> keys;
  for (const auto& [key, value] : properties) keys.push_back(key);
  return keys;
}

// Returns copies, oldest first, which stay valid when Record later drops the events themselves.
std::vector<AnalyticsJournal::Event> AnalyticsJournal::Named(std::string_view name) const {
  std::vector<Event> found;
  std::copy_if(events.begin(), events.end(), std::back_inserter(found),
               [name](const Event& event) { return event.name == name; });
  return found;
}

void AnalyticsJournal::Record(std::string name, AnalyticsProperties properties) {
  // Copied here because name is moved into the event below. A failed level 3 with no other
  // properties reads "LevelFail; level=3".
  std::string line = name;
  for (const auto& [key, value] : properties) line += fmt::format("; {}={}", key, value);
  Log::Info("Analytics stand-in: {}", line);

  // Dropping one before adding one holds the queue at 200: the 201st event pushes out the first.
  if (events.size() == kKeptEvents) events.pop_front();
  events.push_back({std::move(name), std::move(properties)});
}

void LoggedStandardAnalytics::FirstInteraction() { Record("FirstInteraction", {}); }

void LoggedStandardAnalytics::LevelComplete(int level, const AnalyticsProperties& properties) {
  Record("LevelComplete", Joined({{"level", std::to_string(level)}}, properties));
}

void LoggedStandardAnalytics::LevelFail(int level, const AnalyticsProperties& properties) {
  Record("LevelFail", Joined({{"level", std::to_string(level)}}, properties));
}

// Acquiring and spending differ only in the event's name; the amount keeps the sign it came with.
void LoggedStandardAnalytics::ItemAcquired(const platform::ItemTransaction& transaction) {
  Record("ItemAcquired", PropertiesOf(transaction));
}

void LoggedStandardAnalytics::ItemSpent(const platform::ItemTransaction& transaction) {
  Record("ItemSpent", PropertiesOf(transaction));
}

void LoggedStandardAnalytics::SocialShare(const std::string& shareType, const std::string& network,
                                          const AnalyticsProperties& properties) {
  Record("SocialShare", Joined({{"shareType", shareType}, {"network", network}}, properties));
}

}  // namespace lollimar
