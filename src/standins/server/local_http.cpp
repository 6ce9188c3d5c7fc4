/*
 * Send works out the answer at once and queues it with its callback, and Poll hands over the
 * queue.
 */
#include "standins/server/local_http.h"

namespace lollimar {

void LocalHttp::Send(const platform::HttpRequest& request, Callback done) {
  answers_.emplace_back(std::move(done), Answer(request));
}

void LocalHttp::Poll() {
  if (holding || answers_.empty()) return;
  // Emptied first, since a callback may send another request, whose answer then waits for the next
  // Poll.
  for (const auto& [done, response] : std::exchange(answers_, {})) done(response);
}

platform::HttpResponse LocalHttp::Answer(const platform::HttpRequest& request) const {
  for (const auto& [prefix, handler] : handlers_) {
    if (request.url.starts_with(prefix)) return handler(request);
  }
  return {.networkError = true, .error = "Nothing answers at that address"};
}

}  // namespace lollimar
