/*
 * Keeps all preferences in memory and records what has changed since the last successful save. The
 * store is read once, at construction; getters then use the map alone. Set and the deletions
 * update the map and the pending changes together, and Flush hands those changes to the store when
 * a save has been asked for.
 */
#include "engine/services/preferences.h"

#include <exception>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

#include "engine/core/log.h"
#include "engine/core/services.h"

namespace lollimar {

namespace {

// A number reads in the kind asked for, whichever of the three it is stored as: a real is cut
// toward zero for an int, and a bool is whether the number is not zero. Text and numbers never
// stand for each other, and a real beyond an int's range reads as no int.
template <class T>
std::optional<T> As(const platform::PreferenceValue& value) {
  return std::visit(
      [](const auto& stored) -> std::optional<T> {
        using Stored = std::decay_t<decltype(stored)>;
        if constexpr (std::is_same_v<Stored, T>) {
          return stored;
        } else if constexpr (std::is_same_v<Stored, std::string> ||
                             std::is_same_v<T, std::string>) {
          return std::nullopt;
        } else if constexpr (std::is_same_v<T, bool>) {
          return stored != 0;
        } else if constexpr (std::is_same_v<T, int> && std::is_same_v<Stored, float>) {
          // Held in double, which represents both bounds exactly. Cutting toward zero lets
          // 2147483647.5 pass as a double would, but 2147483648 must fail, since converting it to
          // int is undefined.
          constexpr double kBelow = std::numeric_limits<int>::min() - 1.0;
          constexpr double kAbove = std::numeric_limits<int>::max() + 1.0;
          // Written as a negated test so that NaN, which fails every comparison, is refused too.
          if (!(stored > kBelow && stored < kAbove)) return std::nullopt;
          return static_cast<T>(stored);
        } else {
          return static_cast<T>(stored);
        }
      },
      value);
}

}  // namespace

Preferences& Prefs() { return Use<Preferences>(); }

Preferences::Preferences(platform::PreferenceStore& store) : store_(store), values_(store.Load()) {}

template <class T>
T Preferences::Get(std::string_view key, T fallback) const {
  const auto found = values_.find(key);
  if (found == values_.end()) return fallback;
  std::optional<T> value = As<T>(found->second);
  // A value of an unsuitable kind gives the fallback, just as a missing key does.
  return value ? *std::move(value) : fallback;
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
  // Equality includes the stored kind, so replacing the int 1 by the float 1 still counts as a
  // change.
  if (!added && entry->second == value) return;
  entry->second = value;
  // One entry per key, so several changes before a save leave just the latest.
  changes_[entry->first] = std::move(value);
}

void Preferences::DeleteKey(std::string_view key) {
  const auto found = values_.find(key);
  if (found == values_.end()) return;
  // An empty entry stands for a deletion and replaces any unsaved value. It is made before the
  // erase, which would destroy the key that `found` refers to.
  changes_[found->first].reset();
  values_.erase(found);
}

void Preferences::DeleteAll() {
  for (const auto& [key, value] : values_) changes_[key].reset();
  values_.clear();
}

void Preferences::Flush() {
  // The request is used up even if there is nothing to save or the save fails; another attempt
  // needs a new request.
  if (!std::exchange(saveWanted_, false) || changes_.empty()) return;
  try {
    store_.Commit(changes_);
    // Reached only if Commit did not throw. After a failure the changes stay and go out with the
    // next save.
    changes_.clear();
    lastSaveFailed_ = false;
  } catch (const std::exception& error) {
    lastSaveFailed_ = true;
    Log::Error("The preferences could not be saved: {}", error.what());
  }
}

}  // namespace lollimar
