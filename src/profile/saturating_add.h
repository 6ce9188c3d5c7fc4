// Sums of counts that came from a server or a stored file, and so may be of any size.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace lollimar {

// Stops at the ends of the range rather than wrap.
inline int SaturatingAdd(int a, int b) {
  using Limits = std::numeric_limits<int>;
  return static_cast<int>(
      std::clamp<std::int64_t>(std::int64_t{a} + b, Limits::min(), Limits::max()));
}

}  // namespace lollimar
