/*
 * Pairs a file store with a preference store, on disk or in memory.
 */
#include "app/storage.h"

#include "desktop/data_folder.h"
#include "desktop/sqlite_preference_store.h"
#include "standins/headless.h"
#include "standins/memory_files.h"

namespace lollimar {

Storage Storage::InFolder(const std::filesystem::path& folder) {
  const auto files = std::make_shared<desktop::DataFolder>(folder);
  // The folder is opened first, because the database lies inside it.
  return {files,
          std::make_shared<desktop::SqlitePreferenceStore>(files->path() / "preferences.db")};
}

Storage Storage::InMemory() {
  return {std::make_shared<MemoryFiles>(), std::make_shared<MemoryPreferenceStore>()};
}

}  // namespace lollimar
