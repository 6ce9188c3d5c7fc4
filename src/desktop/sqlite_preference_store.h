// The preferences on disk: one SQLite table, and one transaction to a commit.
#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "platform/preference_store.h"

struct sqlite3;

namespace lollimar::desktop {

class SqlitePreferenceStore : public platform::PreferenceStore {
 public:
  // A file that SQLite cannot read is set aside as "<name>.damaged-N" and an empty one begun. One
  // that it reads but that is not whole (it fails its integrity check, its header forbids writing,
  // or its table is not as the game makes it) is set aside too, and what could be read of it goes
  // into the new one. A value that cannot be read is logged and skipped, and the rest kept. Throws
  // when the file cannot be opened at all.
  explicit SqlitePreferenceStore(const std::filesystem::path& file);

  platform::PreferenceValues Load() override;
  void Commit(const platform::PreferenceChanges& changes) override;

 private:
  void Open(const std::filesystem::path& file);
  // A value that cannot be read is left out, and logged with its key if asked.
  platform::PreferenceValues Read(bool reportUnreadable);
  // Every row of a file that is not whole that can still be read, as far as the reading goes; of a
  // key held more than once, the last written.
  platform::PreferenceValues Salvage();
  // Sets the open file aside and puts a new one with the values in its place. Should the new one
  // fail, the old one stays where it was.
  void Renew(const std::filesystem::path& file, const platform::PreferenceValues& kept,
             std::string_view why);

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> database_;
};

}  // namespace lollimar::desktop
