// The upkeep of the server client's preferences: old keys, defaults and counters.
#pragma once

#include <string>
#include <string_view>

namespace lollimar::ServerPrefs {

// The values of "isFirstPlay".
inline constexpr int kFirstPlayAhead = -1;
inline constexpr int kInFirstPlay = 1;
inline constexpr int kFirstPlayOver = 0;

enum class Type { Integer, Text, YesNo };

// Copies the value under the prefixed key to the plain one, unless that already exists.
void MigrateToPlainKey(std::string_view key, Type type, bool deleteOld = true);
// For each start of the game: moves old keys, writes what is missing and counts the start.
void initializePrefs(const std::string& deviceId);
// A missing counter counts as 0.
void AddTo(std::string_view key, int amount);

}  // namespace lollimar::ServerPrefs
