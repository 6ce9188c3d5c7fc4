// Stands in for the check that the internet can be reached. It asks nobody: the network is there
// from the first step on, unless a test says otherwise.
#pragma once

#include <vector>

#include "platform/reachability.h"

namespace lollimar {

class AssumedReachability : public platform::Reachability {
 public:
  // Takes effect at the next step.
  void SetStatus(Status status) { next_ = status; }

  Status status() const override { return status_; }
  void OnStatusChanged(std::function<void(Status)> callback) override {
    callbacks_.push_back(std::move(callback));
  }

  void Poll() override {
    if (status_ == next_) return;
    status_ = next_;
    // A copy, since a callback may add another.
    for (const auto& callback : std::vector(callbacks_)) callback(status_);
  }

 private:
  Status status_ = Status::PendingVerification;
  Status next_ = Status::NetVerified;
  std::vector<std::function<void(Status)>> callbacks_;
};

}  // namespace lollimar
