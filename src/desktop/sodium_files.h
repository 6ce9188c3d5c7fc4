// Enciphered files in one folder of the data folder. The installation's key is made on first need
// and lies beside them, in a file that only the player's account can read.
#pragma once

#include <string>

#include "platform/enciphered_files.h"

namespace lollimar::desktop {

// Names are plain: one with a slash in it is refused.
class SodiumFiles : public platform::EncipheredFiles {
 public:
  SodiumFiles(platform::Files& disk, std::string folder)
      : disk_(disk), folder_(std::move(folder)) {}

  std::optional<std::string> Read(const std::string& name) override;
  bool Write(const std::string& name, std::string_view bytes) override;
  std::string Location(const std::string& name) const override {
    return disk_.Location(folder_ + "/" + name);
  }

 private:
  bool ReadKey();
  bool MakeKey();

  platform::Files& disk_;
  std::string folder_;
  std::string key_;
};

}  // namespace lollimar::desktop
