// Everything the game keeps between runs, as typed values by key.
//
// Values live in memory. Save marks them for writing, and all that changed is then written in one
// transaction at the end of the step: whatever one step does (a purchase's coins and goods, say)
// reaches the disk whole or not at all.
#pragma once

#include <string>
#include <string_view>

#include "platform/preference_store.h"

namespace lollimar {

class Preferences : public platform::Service {
 public:
  explicit Preferences(platform::PreferenceStore& store);

  bool HasKey(std::string_view key) const { return values_.contains(key); }
  // A missing key reads as the fallback. A number stored as an int, a float or a bool reads as the
  // kind asked for: a float loses its fraction, toward zero, in an int, and any number that is not
  // zero is true. Text asked for as a number, a number asked for as text, and a float beyond an
  // int's range asked for as an int read as the fallback.
  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  bool GetBool(std::string_view key, bool fallback = false) const;
  std::string GetString(std::string_view key, std::string fallback = {}) const;

  void SetInt(std::string_view key, int value) { Set(key, value); }
  void SetFloat(std::string_view key, float value) { Set(key, value); }
  void SetBool(std::string_view key, bool value) { Set(key, value); }
  void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }

  void DeleteKey(std::string_view key);
  void DeleteAll();

  void Save() { saveWanted_ = true; }
  // Carries out a Save. A failure is logged and the changes are kept for the next one.
  void Flush();
  // Whether the last write to the disk failed, so that what was saved since may be lost.
  bool LastSaveFailed() const { return lastSaveFailed_; }

  const platform::PreferenceValues& values() const { return values_; }

 private:
  void Set(std::string_view key, platform::PreferenceValue value);
  template <class T>
  T Get(std::string_view key, T fallback) const;

  platform::PreferenceStore& store_;
  platform::PreferenceValues values_;
  platform::PreferenceChanges changes_;
  bool saveWanted_ = false;
  bool lastSaveFailed_ = false;
};

Preferences& Prefs();

}  // namespace lollimar
