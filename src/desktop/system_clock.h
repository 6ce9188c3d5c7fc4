// The machine's own clocks.
#pragma once

#include "platform/clock.h"

namespace lollimar::desktop {

class SystemClock : public platform::Clock {
 public:
  // Unaffected by changes to the time of day. The starting point is unspecified, so only the
  // difference between two readings means anything.
  double MonotonicSeconds() const override {
    const auto now = std::chrono::steady_clock::now();
    return std::chrono::duration<double>(now.time_since_epoch()).count();
  }
  std::chrono::system_clock::time_point UtcNow() const override {
    return std::chrono::system_clock::now();
  }
};

}  // namespace lollimar::desktop
