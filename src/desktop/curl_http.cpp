/*
 * Runs HTTP requests side by side on the thread that calls Poll. Send files a Transfer in a list
 * and attaches its handle to libcurl's multi handle. Poll moves the transfers on, marks those that
 * have ended, detaches them and then calls their callbacks. A handle has to be detached before its
 * Transfer is destroyed.
 */
#include "desktop/curl_http.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <list>
#include <stdexcept>

#include "engine/data/strings.h"

namespace lollimar::desktop {
namespace {

using platform::HttpRequest;
using platform::HttpResponse;

constexpr long kMostRedirects = 5;

// One request, from Send to its callback. libcurl writes into response.body and errorText through
// raw pointers, so a Transfer must not move while it is attached.
struct Transfer {
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy{curl_easy_init(), curl_easy_cleanup};
  platform::Http::Callback done;
  HttpResponse response;
  std::array<char, CURL_ERROR_SIZE> errorText{};
  bool finished = false;

  // Turns libcurl's result into a response. The status stays 0 when no reply arrived. A write
  // error means that Receive refused data; for other failures the detailed text is preferred to
  // the general one. An HTTP error is not a network error, but it gets a text too.
  void Finish(CURLcode result) {
    long status = 0;
    curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int>(status);
    response.networkError = result != CURLE_OK;
    if (result == CURLE_WRITE_ERROR) {
      response.error = "The reply is too large";
    } else if (response.networkError) {
      response.error = errorText[0] != '\0' ? errorText.data() : curl_easy_strerror(result);
    } else if (response.httpError()) {
      response.error = fmt::format("The server answered with status {}", status);
    }
    finished = true;
  }
};

// Taking less than is offered ends the transfer.
std::size_t Receive(char* bytes, std::size_t /*one*/, std::size_t count, void* target) {
  std::string& body = *static_cast<std::string*>(target);
  // The body never exceeds the limit, so the subtraction cannot wrap. With 4,194,000 of the
  // 4,194,304 bytes used, 304 are left and a chunk of 305 is refused.
  if (count > kLargestReplyBytes - body.size()) return 0;
  body.append(bytes, count);
  return count;
}

std::string Encode(const platform::FormFields& form) {
  std::vector<std::string> pairs;
  for (const auto& [name, value] : form) pairs.push_back(UrlEncode(name) + "=" + UrlEncode(value));
  return JoinText(pairs, "&");
}

void Configure(Transfer& transfer, const HttpRequest& request) {
  CURL* easy = transfer.easy.get();
  curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
  // Without this, libcurl would also accept other schemes it was built with, such as file.
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMostRedirects);
  // A form holds the access key, so what set out enciphered stays so.
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR,
                   request.url.starts_with("https:") ? "https" : "http,https");
  curl_easy_setopt(easy, CURLOPT_TIMEOUT, static_cast<long>(request.timeoutSeconds));
  // Keeps libcurl from using signals for its timeouts, which does not go well with other threads
  // in the process.
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  // Otherwise ending a transfer waits for its name lookup, however long that hangs.
  curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Receive);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer.response.body);
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer.errorText.data());
  if (request.method == HttpRequest::Method::Post) {
    // libcurl has to copy the form here, because the encoded string is gone at the end of this
    // statement.
    curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, Encode(request.form).c_str());
  }
}

class CurlHttp final : public platform::Http {
 public:
  CurlHttp() {
    // multi_ stays null when either step fails, so one check covers both.
    if (curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK) multi_ = curl_multi_init();
    if (multi_ == nullptr) throw std::runtime_error("libcurl could not be started");
  }

  // Handles are detached and freed before the multi handle, and libcurl itself goes last.
  // Transfers still under way end without their callbacks being called.
  ~CurlHttp() override {
    for (const Transfer& transfer : transfers_) Release(transfer);
    transfers_.clear();
    curl_multi_cleanup(multi_);
    curl_global_cleanup();
  }

  void Send(const HttpRequest& request, Callback done) override {
    Transfer& transfer = transfers_.emplace_back();
    transfer.done = std::move(done);
    if (transfer.easy) Configure(transfer, request);
    // A null handle is refused here as well. The failure is only recorded, so the callback runs in
    // the next Poll and not inside Send.
    if (curl_multi_add_handle(multi_, transfer.easy.get()) != CURLM_OK) {
      transfer.Finish(CURLE_FAILED_INIT);
    }
  }

  void Poll() override {
    if (transfers_.empty()) return;
    Advance();
    // Taken out first, since a callback may send again.
    std::list<Transfer> finished;
    for (auto next = transfers_.begin(); next != transfers_.end();) {
      // The iterator moves on first, since the splice below takes this node to the other list.
      const auto transfer = next++;
      if (!transfer->finished) continue;
      Release(*transfer);
      finished.splice(finished.end(), transfers_, transfer);
    }
    for (const Transfer& transfer : finished) transfer.done(transfer.response);
  }

 private:
  void Advance() {
    int count = 0;
    curl_multi_perform(multi_, &count);
    while (const CURLMsg* message = curl_multi_info_read(multi_, &count)) {
      const auto transfer = std::ranges::find(transfers_, message->easy_handle,
                                              [](const Transfer& t) { return t.easy.get(); });
      // Only marks the transfer. Poll detaches it after all messages have been read.
      if (message->msg == CURLMSG_DONE) transfer->Finish(message->data.result);
    }
  }

  void Release(const Transfer& transfer) { curl_multi_remove_handle(multi_, transfer.easy.get()); }

  CURLM* multi_ = nullptr;
  std::list<Transfer> transfers_;  // a list, since libcurl keeps pointers into them
};

}  // namespace

std::unique_ptr<platform::Http> MakeHttp() { return std::make_unique<CurlHttp>(); }

}  // namespace lollimar::desktop
