// Stands in for the network: a request goes to a handler in this process, and is answered at the
// next step. An address that nobody serves cannot be reached, so nothing leaves the machine.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/http.h"

namespace lollimar {

class LocalHttp : public platform::Http {
 public:
  using Handler = std::function<platform::HttpResponse(const platform::HttpRequest&)>;

  // Hands over every address that starts so. Of two that fit, the longer wins.
  void Serve(const std::string& prefix, Handler handler) { handlers_[prefix] = std::move(handler); }

  void Send(const platform::HttpRequest& request, Callback done) override;
  void Poll() override;

  bool holding = false;  // while set, requests are answered but the answers wait

 private:
  platform::HttpResponse Answer(const platform::HttpRequest& request) const;

  std::map<std::string, Handler, std::greater<>> handlers_;
  std::vector<std::pair<Callback, platform::HttpResponse>> answers_;
};

}  // namespace lollimar
