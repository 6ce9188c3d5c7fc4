#include "engine/services/preferences.h"

#include <exception>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/services.h"

namespace lollimar {

Preferences& Prefs() { return Use<Preferences>(); }

Preferences::Preferences(platform::PreferenceStore& store) : store_(store), values_(store.Load()) {}

template <class T>
T Preferences::Get(std::string_view key, T fallback) const {
  const auto found = values_.find(key);
  const T* value = found != values_.end() ? std::get_if<T>(&found->second) : nullptr;
  return value != nullptr ? *value : fallback;
}

int Preferences::GetInt(std::string_view key, int fallback) const { return Get(key, fallback); }

float Preferences::GetFloat(std::string_view key, float fallback) const {
  return Get(key, fallback);
}

bool Preferences::GetBool(std::string_view key, bool fallback) const { return Get(key, fallback); }

std::string Preferences::GetString(std::string_view key, std::string fallback) const {
  return Get(key, std::move(fallback));
}

void Preferences::Set(std::string_view key, platform::PreferenceValue value) {
  const auto [entry, added] = values_.try_emplace(std::string(key), value);
  if (!added && entry->second == value) return;
  entry->second = value;
  changes_[entry->first] = std::move(value);
}

void Preferences::DeleteKey(std::string_view key) {
  const auto found = values_.find(key);
  if (found == values_.end()) return;
  changes_[found->first].reset();
  values_.erase(found);
}

void Preferences::DeleteAll() {
  for (const auto& [key, value] : values_) changes_[key].reset();
  values_.clear();
}

void Preferences::Flush() {
  if (!std::exchange(saveWanted_, false) || changes_.empty()) return;
  try {
    store_.Commit(changes_);
    changes_.clear();
    lastSaveFailed_ = false;
  } catch (const std::exception& error) {
    lastSaveFailed_ = true;
    Log::Error("The preferences could not be saved: {}", error.what());
  }
}

}  // namespace lollimar
