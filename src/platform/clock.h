// The one source of time: the frame loop paces its steps by it and the calendar reads it.
#pragma once

#include <chrono>

#include "platform/service.h"

namespace lollimar::platform {

class Clock : public Service {
 public:
  // Seconds since some fixed moment; never runs backwards.
  virtual double MonotonicSeconds() const = 0;
  // The device's calendar clock, which its owner may set to anything.
  virtual std::chrono::system_clock::time_point UtcNow() const = 0;
};

}  // namespace lollimar::platform
