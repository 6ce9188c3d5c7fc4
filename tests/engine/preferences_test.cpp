/*
 * Stores one value of each kind in a memory store and reads each through all four getters of
 * Preferences. Read tells a stored value from a fallback, so a table can say which conversions
 * exist.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/services/preferences.h"
#include "standins/headless.h"

namespace lollimar {
namespace {

using namespace std::string_literals;

template <class T>
using Getter = T (Preferences::*)(std::string_view, T) const;

// What a getter gives for the key, or nothing when it gives its fallback.
template <class T>
std::optional<T> Read(const Preferences& prefs, const std::string& key, Getter<T> get, T one,
                      T other) {
  // Two calls with different fallbacks: a stored value comes back the same both times, a fallback
  // changes with the call. This needs one and other to differ, or a missing key would look stored.
  const T first = (prefs.*get)(key, one);
  if (first != (prefs.*get)(key, other)) return std::nullopt;
  return first;
}

TEST(Preferences, ANumberReadsAsTheKindAskedFor) {
  MemoryPreferenceStore disk;
  disk.values = {{"8", 8},      {"0", 0},       {"-2.75", -2.75F}, {"0.5", 0.5F},
                 {"3e9", 3e9F}, {"true", true}, {"false", false},  {"text", "8"s}};
  const Preferences prefs(disk);
  const std::nullopt_t none = std::nullopt;
  // Numbers convert among themselves: -2.75 as an int is cut towards zero to -2, and 0.5 is true
  // although its int is 0. 3e9 does not fit an int, so the fallback comes back. Text is never
  // parsed, not even "8".
  const struct {
    std::string key;
    std::optional<int> asInt;
    std::optional<float> asFloat;
    std::optional<bool> asBool;
    std::optional<std::string> asString;
  } cases[] = {
      {"8", 8, 8.0F, true, none},          {"0", 0, 0.0F, false, none},
      {"-2.75", -2, -2.75F, true, none},   {"0.5", 0, 0.5F, true, none},
      {"3e9", none, 3e9F, true, none},     {"true", 1, 1.0F, true, none},
      {"false", 0, 0.0F, false, none},     {"text", none, none, none, "8"s},
      {"missing", none, none, none, none},
  };
  for (const auto& stored : cases) {
    EXPECT_EQ(Read(prefs, stored.key, &Preferences::GetInt, 1, 2), stored.asInt) << stored.key;
    EXPECT_EQ(Read(prefs, stored.key, &Preferences::GetFloat, 1.0F, 2.0F), stored.asFloat)
        << stored.key;
    EXPECT_EQ(Read(prefs, stored.key, &Preferences::GetBool, false, true), stored.asBool)
        << stored.key;
    EXPECT_EQ(Read(prefs, stored.key, &Preferences::GetString, "a"s, "b"s), stored.asString)
        << stored.key;
  }
}

}  // namespace
}  // namespace lollimar
