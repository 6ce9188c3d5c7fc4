/*
 * Tells a descriptor about each write before it is stored and again afterwards, and later checks a
 * storage against those lines. Around sends the pair of lines, Hear folds them into one entry for
 * each name, and Verify compares the entry with a digest of what is stored now. Teller and checker
 * must reach equal digests for equal content, so both use DigestOf and the same name for the
 * preferences.
 */
#include "playtest/kills/witness.h"

#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <sstream>

#include "playtest/game.h"
#include "playtest/saved_profile.h"

namespace lollimar::playtest {
namespace {

using BeforeWrite = std::function<void(WriteKind)>;

constexpr const char* kPreferencesName = "the preferences";

// std::hash need not agree between different runs of a program. Here the teller is a forked copy
// of the process that checks, so the digests can be compared.
std::size_t DigestOf(std::string_view bytes) { return std::hash<std::string_view>()(bytes); }

// The order of the entries counts: two entries that hash to a and b give a * 31 + b. No entries
// give 0, the same as an Entry's initial `written`.
std::size_t DigestOf(const platform::PreferenceValues& values) {
  std::size_t digest = 0;
  for (const auto& [key, value] : values) {
    digest = digest * 31 + (DigestOf(key) ^ std::hash<platform::PreferenceValue>()(value));
  }
  return digest;
}

struct Witness {
  int descriptor;
  BeforeWrite beforeWrite;

  void Around(WriteKind kind, const std::string& name, std::size_t digest,
              const std::function<void()>& store) const {
    // The line must be out before the store starts, or a kill in the middle would leave a change
    // that nobody announced. The hook runs between the two, so a timer it arms can strike during
    // the store.
    Tell(fmt::format("begun {} {}\n", digest, name));
    beforeWrite(kind);
    store();
    Tell(fmt::format("done {} {}\n", digest, name));
  }

  // A line this short goes into a pipe whole or not at all.
  void Tell(const std::string& line) const {
    // Written straight to the descriptor, because text in a stream's buffer would die with the
    // process, while what is in the pipe can still be read.
    if (write(descriptor, line.data(), line.size()) < 0) throw Failure("nobody is listening");
  }
};

class WitnessedPreferences : public platform::PreferenceStore {
 public:
  WitnessedPreferences(std::shared_ptr<PreferenceStore> store, Witness witness)
      : store_(std::move(store)), witness_(std::move(witness)) {
    // Starts from what is already stored, so that later digests cover all the values and not just
    // the changes.
    expected_.values = store_->Load();
  }

  platform::PreferenceValues Load() override { return store_->Load(); }
  void Commit(const platform::PreferenceChanges& changes) override {
    const int coinsBefore = Coins(SavedProfile(expected_.values));
    // Applied to the copy in memory first, which yields the digest of the outcome before the real
    // store is touched.
    expected_.Commit(changes);
    // A fall in coins marks a purchase: 50 to 30 is one, while 30 to 50 or no change counts as
    // plain preferences.
    const bool spent = Coins(SavedProfile(expected_.values)) < coinsBefore;
    witness_.Around(spent ? WriteKind::Purchase : WriteKind::Preferences, kPreferencesName,
                    DigestOf(expected_.values), [&] { store_->Commit(changes); });
  }

 private:
  std::shared_ptr<PreferenceStore> store_;
  Witness witness_;
  MemoryPreferenceStore expected_;
};

class WitnessedFiles : public platform::Files {
 public:
  WitnessedFiles(std::shared_ptr<Files> files, Witness witness)
      : files_(std::move(files)), witness_(std::move(witness)) {}

  std::optional<std::string> Read(const std::string& name) override { return files_->Read(name); }
  std::string Location(const std::string& name) const override { return files_->Location(name); }
  bool Write(const std::string& name, std::string_view bytes) override {
    bool written = false;
    witness_.Around(WriteKind::File, name, DigestOf(bytes),
                    [&] { written = files_->Write(name, bytes); });
    return written;
  }

 private:
  std::shared_ptr<Files> files_;
  Witness witness_;
};

std::size_t StoredDigest(const Storage& storage, const std::string& name) {
  if (name == kPreferencesName) return DigestOf(storage.preferences->Load());
  const std::optional<std::string> bytes = storage.files->Read(name);
  // A missing file matches the initial `written`, so a first write that was killed before the file
  // appeared still passes.
  return bytes ? DigestOf(*bytes) : 0;
}

}  // namespace

Storage Witnessed(Storage storage, int descriptor, BeforeWrite beforeWrite) {
  const Witness witness{descriptor, std::move(beforeWrite)};
  return {std::make_shared<WitnessedFiles>(std::move(storage.files), witness),
          std::make_shared<WitnessedPreferences>(std::move(storage.preferences), witness)};
}

void Testimony::Hear(const std::string& text) {
  std::istringstream lines(text);
  std::string stage;
  std::string name;
  // The name is the rest of the line because it may hold spaces: "begun 42 the preferences" gives
  // begun, 42 and "the preferences".
  for (Digest digest = 0; std::getline(lines >> stage >> digest >> std::ws, name);) {
    if (stage == "begun") {
      entries_[name].underWay = digest;
    } else {
      // Replaces the whole entry, which also clears `underWay`. After begun 5, done 5, begun 7 the
      // entry holds 5 as written and 7 as under way.
      entries_[name] = {.written = digest};
    }
  }
}

// Ask between Hear and Verify, since Verify clears what was under way.
bool Testimony::writeWasUnderWay() const {
  return std::ranges::any_of(entries_,
                             [](const auto& entry) { return entry.second.underWay.has_value(); });
}

void Testimony::Verify(const Storage& storage) {
  for (auto& [name, entry] : entries_) {
    const Digest stored = StoredDigest(storage, name);
    // An empty `underWay` equals no digest, so without a write under way only `written` will do.
    if (stored != entry.written && stored != entry.underWay) {
      throw Failure(name + ": neither what was last written nor what was being written");
    }
    // Whichever of the two was found becomes the starting point for the next Hear.
    entry = {.written = stored};
  }
}

}  // namespace lollimar::playtest
