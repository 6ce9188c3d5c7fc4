// Where this run's game server is, and the key that it asks for.
#pragma once

#include <string>
#include <utility>

#include "platform/service.h"

namespace lollimar::platform {

struct ServerAccess : Service {
  ServerAccess(const std::string& url, std::string key)
      : address(url.ends_with('/') ? url : url + '/'), accessKey(std::move(key)) {}

  // The scheme and host alone, ending with "/".
  std::string hostRoot() const {
    return address.substr(0, address.find('/', address.find("//") + 2) + 1);
  }

  const std::string address;    // scheme, host and folder, ending with "/"
  const std::string accessKey;  // never log it
};

}  // namespace lollimar::platform
