// The preferences on disk: one SQLite table, and one transaction to a commit.
#pragma once

#include <filesystem>
#include <memory>

#include "platform/preference_store.h"

struct sqlite3;

namespace lollimar::desktop {

class SqlitePreferenceStore : public platform::PreferenceStore {
 public:
  // A damaged file is set aside as "<name>.damaged-N" and an empty one begun. Throws when the file
  // cannot be opened at all.
  explicit SqlitePreferenceStore(const std::filesystem::path& file);

  platform::PreferenceValues Load() override;
  void Commit(const platform::PreferenceChanges& changes) override;

 private:
  void Open(const std::filesystem::path& file);

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> database_;
};

}  // namespace lollimar::desktop
