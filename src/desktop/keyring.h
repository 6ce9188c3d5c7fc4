// The desktop's keyring. A call can take as long as the user does to answer a password prompt.
#pragma once

#include <memory>
#include <string>

namespace lollimar::desktop {

// Every call throws std::runtime_error when the keyring cannot be reached.
class Keyring {
 public:
  virtual ~Keyring() = default;

  // Empty when there is none.
  virtual std::string Lookup(const std::string& name) = 0;
  // The empty secret removes the name.
  virtual void Store(const std::string& name, const std::string& secret) = 0;
  // From any thread: fails the call that is under way, and all later ones.
  virtual void Abort() = 0;
};

// On libsecret. Each installation, named by its data folder, has secrets of its own.
std::unique_ptr<Keyring> MakeSystemKeyring(std::string installation);

}  // namespace lollimar::desktop
