// SrvManager: the posts and gets that every exchange is made of.
#include "engine/core/guard.h"
#include "engine/core/log.h"
#include "engine/core/services.h"
#include "platform/server_access.h"
#include "server/srv_manager.h"
#include "shell/startup/qgame_manager.h"

namespace lollimar {
namespace {

using platform::HttpRequest;
using platform::HttpResponse;

// How often UntilNoRequest looks at the flag again.
constexpr double kBusyPollSeconds = 0.2;

}  // namespace

// The game's short name appears twice, as the folder and as the start of the script's name. Post
// appends the endpoint directly: for a game "abc", "Data.php" ends in "abc/abcData.php".
std::string SrvManager::QUENVARurl() {
  const std::string game = QGameManager::GameShortName();
  return Use<platform::ServerAccess>().address + game + "/" + game;
}

const std::string& SrvManager::QUENVARCrypt() { return Use<platform::ServerAccess>().accessKey; }

// The fields of fieldsB go out ahead of those of fields.
Routine SrvManager::SendPostWebRequest(std::string url, Form fields, ReplyCallback callback,
                                       Form fieldsB) {
  fieldsB.insert(fieldsB.end(), fields.begin(), fields.end());
  return Exchanging(
      {.method = HttpRequest::Method::Post, .url = std::move(url), .form = std::move(fieldsB)},
      std::move(callback));
}

Routine SrvManager::SendGetWebRequest(std::string url, ReplyCallback callback) {
  return Exchanging({.url = std::move(url)}, std::move(callback));
}

// Callable without an object, but instance must already exist, as the routine runs on it.
void SrvManager::SendPostRequest(const std::string& url, Form fields, ReplyCallback callback) {
  instance->StartRoutine(
      instance->SendPostWebRequest(url, {}, std::move(callback), std::move(fields)));
}

void SrvManager::SendGetRequest(const std::string& url, ReplyCallback callback) {
  instance->StartRoutine(instance->SendGetWebRequest(url, std::move(callback)));
}

// Starts the exchange without waiting for one that is under way; a caller that needs quiet awaits
// UntilNoRequest first.
void SrvManager::Post(std::string_view endpoint, Form fields, ReplyCallback callback) {
  StartRoutine(
      SendPostWebRequest(QUENVARurl().append(endpoint), std::move(fields), std::move(callback)));
}

Routine SrvManager::Exchanging(HttpRequest request, ReplyCallback callback) {
  // Clears the flag also when the routine is cancelled, so that nobody waits on it for ever.
  struct InFlight {
    // A handle, since the manager may be gone by the time the routine's frame is destroyed.
    Handle<SrvManager> client;
    ~InFlight() {
      if (SrvManager* alive = client.get()) alive->_serverRequestInProgress = false;
    }
  };
  // Lives until the routine ends, so the flag stays up while the callback runs and a waiting
  // routine goes on only after that.
  const InFlight inFlight{this};
  _serverRequestInProgress = true;

  // Shared with the reply handler, so that an answer arriving after the routine was cancelled
  // still has somewhere valid to be written.
  const auto arrived = std::make_shared<std::optional<HttpResponse>>();
  Use<platform::Http>().Send(request, [arrived](const HttpResponse& reply) { *arrived = reply; });
  while (!arrived->has_value()) co_await NextStep();

  const HttpResponse& response = **arrived;
  // Failed exchanges reach the callback as well, with false as the second argument; only then is
  // the error logged.
  if (callback) RunGuarded(*this, [&] { callback(response.body, response.ok()); });
  if (!response.ok()) HTTPRequestError(request.url, response);
}

// Goes straight on if no request is under way.
Routine SrvManager::UntilNoRequest() {
  while (_serverRequestInProgress) co_await Seconds(kBusyPollSeconds);
}

void SrvManager::HTTPRequestError(const std::string& url, const HttpResponse& response) {
  Log::Warning("url: {}", url);
  Log::Warning("Response code {}, completed: {}", response.status,
               response.networkError ? "False" : "True");
  // Tells a connection that failed from a server that answered with an error status.
  Log::Warning("{} error {}: {}", response.networkError ? "Network" : "HTTP", response.status,
               response.error);
}

}  // namespace lollimar
