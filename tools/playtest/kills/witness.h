// A record of what a process has written to its data folder, kept where its death cannot reach it.
//
// The process says what each write is about to store, and then that it is done. Afterwards the
// preferences and each file must hold the last thing that was done, or the one that was under way.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "app/storage.h"

namespace lollimar::playtest {

enum class WriteKind { Preferences, Purchase, File };

// The storage, with every write told to the file descriptor. `beforeWrite` runs as one begins.
Storage Witnessed(Storage storage, int descriptor, std::function<void(WriteKind)> beforeWrite);

class Testimony {
 public:
  // Takes in all that a process told before it died.
  void Hear(const std::string& text);
  bool writeWasUnderWay() const;
  // Throws a Failure unless the storage is whole, and takes what it holds as written.
  void Verify(const Storage& storage);

 private:
  using Digest = std::size_t;
  struct Entry {
    Digest written = 0;  // 0 for nothing
    std::optional<Digest> underWay;
  };

  std::map<std::string, Entry> entries_;
};

}  // namespace lollimar::playtest
