// The system's protected storage, for secrets that must not lie among the preferences.
#pragma once

#include <string>

#include "platform/service.h"

namespace lollimar::platform {

class CredentialStore : public Service {
 public:
  // Empty when nothing is stored under the name.
  virtual std::string Get(const std::string& name) = 0;
  virtual void Set(const std::string& name, const std::string& secret) = 0;
  virtual void Remove(const std::string& name) = 0;
};

}  // namespace lollimar::platform
