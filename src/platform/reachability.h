// Whether the internet can be reached.
#pragma once

#include <functional>

#include "platform/service.h"

namespace lollimar::platform {

class Reachability : public Service {
 public:
  enum class Status { Offline, PendingVerification, Error, Mismatch, NetVerified };

  virtual Status status() const = 0;
  // The callback runs from Poll, after each change.
  virtual void OnStatusChanged(std::function<void(Status)> callback) = 0;
};

}  // namespace lollimar::platform
