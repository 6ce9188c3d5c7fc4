// Ids and keys that must differ from everyone else's, and so do not come from the seeded generator.
#pragma once

#include <fmt/core.h>

#include <random>
#include <string>

namespace lollimar {

// 32 lowercase hexadecimal digits.
inline std::string UniqueText() {
  std::random_device source;
  return fmt::format("{:08x}{:08x}{:08x}{:08x}", source(), source(), source(), source());
}

}  // namespace lollimar
