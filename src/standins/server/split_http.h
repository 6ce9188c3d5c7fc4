// Keeps the requests for one stand-in's address in this process while the rest use the network.
#pragma once

#include <string>
#include <utility>

#include "platform/http.h"

namespace lollimar {

// It does not poll the two that it stands before.
class SplitHttp : public platform::Http {
 public:
  SplitHttp(std::string localPrefix, Http& local, Http& network)
      : localPrefix_(std::move(localPrefix)), local_(local), network_(network) {}

  void Send(const platform::HttpRequest& request, Callback done) override {
    (request.url.starts_with(localPrefix_) ? local_ : network_).Send(request, std::move(done));
  }

 private:
  std::string localPrefix_;
  Http& local_;
  Http& network_;
};

}  // namespace lollimar
