// Files in the game's data folder, the one place it writes to.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/service.h"

namespace lollimar::platform {

// Names are relative ("shares/1.png"). One that would leave the folder is refused.
class Files : public Service {
 public:
  virtual std::optional<std::string> Read(const std::string& name) = 0;
  // Replaces the file whole or not at all, making folders as needed. False when that failed.
  virtual bool Write(const std::string& name, std::string_view bytes) = 0;
  // Where the player would find the file.
  virtual std::string Location(const std::string& name) const = 0;
};

}  // namespace lollimar::platform
