// The credential store: secrets in memory, backed by a keyring that a thread of its own talks to.
//
// The keyring is not asked until a secret is wanted. A first Get waits a moment for it and then
// answers "none"; the secret is there for a later Get once the keyring has answered. Without a
// keyring, secrets last for the run only.
#pragma once

#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "desktop/keyring.h"
#include "platform/credential_store.h"

namespace lollimar::desktop {

class KeyringCredentials : public platform::CredentialStore {
 public:
  explicit KeyringCredentials(std::unique_ptr<Keyring> keyring) : keyring_(std::move(keyring)) {}
  ~KeyringCredentials() override;

  std::string Get(const std::string& name) override;
  void Set(const std::string& name, const std::string& secret) override;
  void Remove(const std::string& name) override { Set(name, ""); }
  void Poll() override;

 private:
  struct Job {
    std::string name;
    std::optional<std::string> toStore;  // a lookup has none
  };

  void Enqueue(Job job);
  void Work();

  std::unique_ptr<Keyring> keyring_;
  std::thread worker_;

  std::mutex mutex_;  // guards all below
  std::condition_variable changed_;
  std::map<std::string, std::optional<std::string>> secrets_;  // empty while being looked up
  std::deque<Job> jobs_;                                       // the first is under way
  std::string failure_;                                        // not yet logged
  bool unusable_ = false;
  bool closing_ = false;
};

}  // namespace lollimar::desktop
