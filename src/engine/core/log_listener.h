// Hears every entry written to the log for as long as it lives, however many the log itself keeps.
#pragma once

#include <functional>

#include "engine/core/log.h"

namespace lollimar::Log {

class Listener {
 public:
  explicit Listener(std::function<void(const Entry&)> hear);
  Listener(const Listener&) = delete;
  Listener& operator=(const Listener&) = delete;
  ~Listener();

  void Hear(const Entry& entry) const { hear_(entry); }

 private:
  std::function<void(const Entry&)> hear_;
};

}  // namespace lollimar::Log
