// A data folder that is only in memory.
#pragma once

#include <map>

#include "platform/files.h"

namespace lollimar {

class MemoryFiles : public platform::Files {
 public:
  std::map<std::string, std::string> files;
  bool full = false;  // every write fails

  std::optional<std::string> Read(const std::string& name) override {
    const auto found = files.find(name);
    if (found == files.end()) return std::nullopt;
    return found->second;
  }
  bool Write(const std::string& name, std::string_view bytes) override {
    if (!full) files[name] = bytes;
    return !full;
  }
  std::string Location(const std::string& name) const override { return name; }
};

}  // namespace lollimar
