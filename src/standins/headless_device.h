// The device of a headless run: links are noted rather than opened.
#pragma once

#include <vector>

#include "engine/core/log.h"
#include "platform/device.h"

namespace lollimar {

class HeadlessDevice : public platform::Device {
 public:
  explicit HeadlessDevice(platform::DeviceFacts facts = {}) : given(std::move(facts)) {}

  platform::DeviceFacts given;
  std::vector<std::string> opened;

  const platform::DeviceFacts& facts() const override { return given; }
  void OpenUrl(const std::string& url) override {
    Log::Info("Link stand-in: {}", url);
    opened.push_back(url);
  }
};

}  // namespace lollimar
