// A credential store whose secrets last for the run only.
#pragma once

#include <map>

#include "platform/credential_store.h"

namespace lollimar {

class MemoryCredentials : public platform::CredentialStore {
 public:
  std::string Get(const std::string& name) override {
    const auto found = secrets_.find(name);
    return found != secrets_.end() ? found->second : std::string();
  }
  void Set(const std::string& name, const std::string& secret) override { secrets_[name] = secret; }
  void Remove(const std::string& name) override { secrets_.erase(name); }

 private:
  std::map<std::string, std::string> secrets_;
};

}  // namespace lollimar
