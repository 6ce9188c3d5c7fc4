// Durable storage behind the engine's preferences.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <variant>

#include "platform/service.h"

namespace lollimar::platform {

using PreferenceValue = std::variant<int, float, bool, std::string>;
using PreferenceValues = std::map<std::string, PreferenceValue, std::less<>>;
// New values by key; an empty one deletes its key.
using PreferenceChanges = std::map<std::string, std::optional<PreferenceValue>, std::less<>>;

class PreferenceStore : public Service {
 public:
  virtual PreferenceValues Load() = 0;
  // Stores all of the changes, or none of them and throws.
  virtual void Commit(const PreferenceChanges& changes) = 0;
};

}  // namespace lollimar::platform
