// Preference keys that carry the game's prefix.
#pragma once

#include <string>
#include <string_view>

namespace lollimar {

class PrefsMngr {
 public:
  static std::string Pref(std::string_view key);
};

}  // namespace lollimar
