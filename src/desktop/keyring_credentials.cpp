/*
 * Answers from a map in memory while a worker thread carries lookups and changes to the keyring.
 * Get and Set queue jobs under the mutex; Work runs them in order with the mutex released, and one
 * failure ends it for good.
 */
#include "desktop/keyring_credentials.h"

#include <utility>

#include "engine/core/log.h"

namespace lollimar::desktop {
namespace {

constexpr std::chrono::milliseconds kLookupPatience{50};
constexpr std::chrono::milliseconds kClosingPatience{500};

}  // namespace

KeyringCredentials::~KeyringCredentials() {
  if (!worker_.joinable()) return;
  {
    std::unique_lock lock(mutex_);
    // Gives queued changes a last chance to be stored. Whatever is left after that is dropped.
    changed_.wait_for(lock, kClosingPatience, [this] { return jobs_.empty(); });
    closing_ = true;
  }
  changed_.notify_all();
  // Without this, join could wait for as long as a password prompt stays open.
  keyring_->Abort();
  worker_.join();
}

std::string KeyringCredentials::Get(const std::string& name) {
  std::unique_lock lock(mutex_);
  // The new entry is empty, so later calls do not queue a second lookup. The reference stays valid
  // during the wait because map nodes do not move.
  const auto [entry, firstAsked] = secrets_.try_emplace(name);
  const std::optional<std::string>& secret = entry->second;
  if (firstAsked) {
    // A keyring that is still busy with something else may be waiting for its password.
    const bool idle = jobs_.empty();
    Enqueue({name});
    if (idle) changed_.wait_for(lock, kLookupPatience, [this] { return jobs_.empty(); });
  }
  return secret.value_or("");
}

void KeyringCredentials::Set(const std::string& name, const std::string& secret) {
  const std::lock_guard lock(mutex_);
  if (std::exchange(secrets_[name], secret) != secret) Enqueue({name, secret});
}

void KeyringCredentials::Poll() {
  const std::lock_guard lock(mutex_);
  if (failure_.empty()) return;
  Log::Warning("No keyring, so logins last for this run only: {}", std::exchange(failure_, {}));
}

// The caller holds mutex_.
void KeyringCredentials::Enqueue(Job job) {
  if (unusable_) return;
  jobs_.push_back(std::move(job));
  if (!worker_.joinable()) worker_ = std::thread(&KeyringCredentials::Work, this);
  changed_.notify_all();
}

void KeyringCredentials::Work() {
  std::unique_lock lock(mutex_);
  while (!unusable_) {
    changed_.wait(lock, [this] { return closing_ || !jobs_.empty(); });
    if (closing_) return;
    // The job stays in the queue while it runs, so an empty queue means that all work is done.
    const Job job = jobs_.front();
    lock.unlock();
    try {
      if (job.toStore) keyring_->Store(job.name, *job.toStore);
      const std::string secret = job.toStore ? *job.toStore : keyring_->Lookup(job.name);
      lock.lock();
      // What the game has set meanwhile is newer.
      if (!secrets_[job.name]) secrets_[job.name] = secret;
      jobs_.pop_front();
    } catch (const std::runtime_error& error) {
      lock.lock();
      failure_ = error.what();
      unusable_ = true;
      jobs_.clear();
    }
    changed_.notify_all();
  }
}

}  // namespace lollimar::desktop
