// All that outlasts a run of the game: the preferences and the files beside them.
#pragma once

#include <filesystem>
#include <memory>

#include "platform/files.h"
#include "platform/preference_store.h"

namespace lollimar {

struct Storage {
  // Holds the folder against other copies of the game. Throws when it cannot be had.
  static Storage InFolder(const std::filesystem::path& folder);
  static Storage InMemory();

  // In this order, so that the preferences are closed before the folder is let go.
  std::shared_ptr<platform::Files> files;
  std::shared_ptr<platform::PreferenceStore> preferences;
};

}  // namespace lollimar
