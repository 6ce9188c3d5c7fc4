// HTTP that never blocks a frame.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/service.h"

namespace lollimar::platform {

using FormFields = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
  enum class Method { Get, Post };

  Method method = Method::Get;
  std::string url;
  FormFields form;  // sent in order, URL-encoded
  int timeoutSeconds = 60;
};

struct HttpResponse {
  bool networkError = false;  // no answer came, or no usable one
  int status = 0;
  std::string error;
  std::string body;

  bool httpError() const { return !networkError && status >= 400; }
  bool ok() const { return !networkError && !httpError(); }
};

class Http : public Service {
 public:
  using Callback = std::function<void(const HttpResponse&)>;
  // The callback runs exactly once, from a later Poll, unless the service ends first.
  virtual void Send(const HttpRequest& request, Callback done) = 0;
};

}  // namespace lollimar::platform
