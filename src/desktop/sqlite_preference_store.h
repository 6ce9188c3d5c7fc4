// The preferences on disk: one SQLite table, and one transaction to a commit.
#pragma once

#include <filesystem>
#include <memory>

#include "platform/preference_store.h"

struct sqlite3;

namespace lollimar::desktop {

class SqlitePreferenceStore : public platform::PreferenceStore {
 public:
  // A damaged file is set aside as "<name>.damaged-N" and an empty one begun; a value that cannot
  // be read is logged and skipped, and the rest kept. Throws when the file cannot be opened at all.
  explicit SqlitePreferenceStore(const std::filesystem::path& file);

  platform::PreferenceValues Load() override;
  void Commit(const platform::PreferenceChanges& changes) override;

 private:
  void Open(const std::filesystem::path& file);
  // A value that cannot be read is left out, and logged with its key if asked.
  platform::PreferenceValues Read(bool reportUnreadable);

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> database_;
};

}  // namespace lollimar::desktop
