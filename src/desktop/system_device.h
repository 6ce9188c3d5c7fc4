// The machine the game runs on: its facts, and the programs that open its links.
#pragma once

#include <sys/types.h>

#include <vector>

#include "platform/device.h"

namespace lollimar::desktop {

// This machine as a Linux desktop. The unique id depends on the machine and the user alone, and is
// empty on a machine that has no identity.
platform::DeviceFacts ReadMachineFacts();

class SystemDevice : public platform::Device {
 public:
  explicit SystemDevice(platform::DeviceFacts facts) : facts_(std::move(facts)) {}

  const platform::DeviceFacts& facts() const override { return facts_; }
  void OpenUrl(const std::string& url) override;
  // Collects the openers that have ended.
  void Poll() override;

 private:
  platform::DeviceFacts facts_;
  std::vector<pid_t> openers_;
};

}  // namespace lollimar::desktop
