// The player's data folder, which one copy of the game holds for as long as it runs.
#pragma once

#include <filesystem>

#include "platform/files.h"

namespace lollimar::desktop {

// Where the XDG rules put this user's data. Throws when the user has no home.
std::filesystem::path DefaultDataFolder();

class DataFolder : public platform::Files {
 public:
  // Makes the folder if need be. Throws when it cannot be written to or another copy holds it.
  explicit DataFolder(const std::filesystem::path& folder);
  ~DataFolder() override;

  const std::filesystem::path& path() const { return path_; }

  std::optional<std::string> Read(const std::string& name) override;
  // The file is readable by its owner alone.
  bool Write(const std::string& name, std::string_view bytes) override;
  std::string Location(const std::string& name) const override { return path_ / name; }

 private:
  std::filesystem::path path_;
  int lock_ = -1;
};

}  // namespace lollimar::desktop
