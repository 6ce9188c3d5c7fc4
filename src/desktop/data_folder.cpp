/*
 * Keeps named files in one folder that a single process holds through a lock file. The constructor
 * makes the folder, checks that it can be written to and takes the lock, which lasts until the
 * destructor. Read and Write turn down names that StaysInside rejects, and Write goes through a
 * draft so that a failure leaves the old file in place.
 */
#include "desktop/data_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/core/log.h"

namespace lollimar::desktop {
namespace {

namespace fs = std::filesystem;

constexpr mode_t kOwnerOnly = 0600;

// Accepts "save" and "a/b"; rejects "", "a/", "/a" and "../a". A NUL is rejected because the
// system calls would end the path there.
bool StaysInside(const std::string& name) {
  const fs::path path(name);
  return path.has_filename() && path.is_relative() && name.find('\0') == std::string::npos &&
         std::find(path.begin(), path.end(), "..") == path.end();
}

// On failure errno says why.
bool WriteToDisk(const fs::path& path, std::string_view bytes) {
  const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, kOwnerOnly);
  if (file < 0) return false;
  while (!bytes.empty()) {
    const ssize_t written = write(file, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) break;
    // A write may take fewer bytes than offered; the rest goes into the next round.
    bytes.remove_prefix(written);
  }
  // The bytes must be on the disk before Write renames the draft over the old file, or a power cut
  // could leave an incomplete one.
  const bool whole = bytes.empty() && fdatasync(file) == 0;
  return close(file) == 0 && whole;
}

}  // namespace

fs::path DefaultDataFolder() {
  // A relative path is ignored and HOME is used instead.
  if (const char* data = std::getenv("XDG_DATA_HOME"); data != nullptr && data[0] == '/') {
    return fs::path(data) / "lollimar";
  }
  if (const char* home = std::getenv("HOME"); home != nullptr && home[0] != '\0') {
    return fs::path(home) / ".local/share/lollimar";
  }
  throw std::runtime_error("HOME is not set, so there is no data folder; name one with --data-dir");
}

DataFolder::DataFolder(const fs::path& folder) : path_(fs::absolute(folder)) {
  const auto unwritable = [this](const std::string& cause) {
    return std::runtime_error(
        fmt::format("cannot write to the data folder {}: {}", path_.string(), cause));
  };
  std::error_code error;
  // True only when a folder was made, so an existing one keeps its permissions.
  if (fs::create_directories(path_, error)) fs::permissions(path_, fs::perms::owner_all, error);
  if (!fs::is_directory(path_)) throw unwritable(error.message());
  if (access(path_.c_str(), W_OK) != 0) throw unwritable(std::strerror(errno));

  // The system lets go of the lock when the process ends, however it ends.
  lock_ = open((path_ / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, kOwnerOnly);
  if (lock_ < 0) throw unwritable(std::strerror(errno));
  // Fails at once instead of waiting when another process has the lock.
  if (flock(lock_, LOCK_EX | LOCK_NB) != 0) {
    const int cause = errno;
    // Closed by hand, since the destructor does not run when the constructor throws. The cause was
    // saved first because close may change errno.
    close(lock_);
    if (cause != EWOULDBLOCK) throw unwritable(std::strerror(cause));
    throw std::runtime_error("another copy of the game is already running on the data folder " +
                             path_.string());
  }
}

DataFolder::~DataFolder() { close(lock_); }

// An empty file gives an empty string; a rejected name or a file that is missing or cannot be
// opened gives nullopt.
std::optional<std::string> DataFolder::Read(const std::string& name) {
  std::error_code error;
  if (!StaysInside(name) || !fs::is_regular_file(path_ / name, error)) return std::nullopt;
  const std::ifstream file(path_ / name, std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return std::move(bytes).str();
}

bool DataFolder::Write(const std::string& name, std::string_view bytes) {
  if (!StaysInside(name)) return false;
  const fs::path file = path_ / name;
  const fs::path draft = path_ / (name + ".draft");
  std::error_code ignored;  // a missing folder shows up when the draft is written
  fs::create_directories(file.parent_path(), ignored);
  if (WriteToDisk(draft, bytes) && std::rename(draft.c_str(), file.c_str()) == 0) return true;

  // Logged before the draft is removed, which may change errno.
  Log::Warning("Could not write {}: {}", file.string(), std::strerror(errno));
  fs::remove(draft, ignored);
  return false;
}

}  // namespace lollimar::desktop
