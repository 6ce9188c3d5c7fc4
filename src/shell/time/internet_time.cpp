/*
 * Fetches the server's time and stores it with the monotonic reading taken when the reply came, so
 * that the present can be worked out without the device's clock. Refresh starts a fetch through
 * GetInternetTime, Fetching repeats the request until a reply can be read, and InternetDateTime
 * adds the time elapsed since. A flag on the component turns away further fetches while one is
 * waiting.
 */
#include "shell/time/internet_time.h"

#include "engine/core/services.h"
#include "events/events_mngr.h"
#include "platform/clock.h"
#include "platform/server_access.h"
#include "server/srv_manager.h"

namespace lollimar {
namespace {

constexpr int kMostTries = 6;
constexpr double kFirstWaitSeconds = 4;  // each later one is twice as long

double MonotonicSeconds() { return Use<platform::Clock>().MonotonicSeconds(); }

// "07/04/2024 01:05:09 PM", in UTC, and in that form only.
std::optional<Instant> ParseServerTime(const std::string& text) {
  const std::optional<CivilTime> time = ParseGeneralTwelveHour(text);
  return time ? std::optional(FromUtc(*time)) : std::nullopt;
}

}  // namespace

void InternetTime::OnCreate() {
  if (main.Claim(*this)) Refresh();
}

void InternetTime::OnFocus(bool focused) {
  if (focused) {
    Refresh();
  } else {
    // Lets the refresh on regaining focus start even if an earlier fetch had left the flag set.
    _timeRequestProcessing = false;
  }
}

void InternetTime::Refresh() {
  if (!_autoGetInternetTime) return;
  GetInternetTime(Guarded([this](std::optional<Instant> time) {
    fetched_ = time;
    fetchedAtSeconds_ = MonotonicSeconds();
  }));
}

void InternetTime::GetInternetTime(Callback callback) {
  if (!main->_timeRequestProcessing) main->StartRoutine(main->Fetching(std::move(callback)));
}

Routine InternetTime::Fetching(Callback callback) {
  // Shared, since a reply may come after this routine has given up.
  const auto retrieved = std::make_shared<bool>(false);
  const SrvManager::ReplyCallback onReply = [retrieved, callback](const std::string& body,
                                                                  bool success) {
    // A reply that arrives but cannot be read counts as no time: the callback gets an empty value
    // and the loop goes on trying.
    const std::optional<Instant> time = success ? ParseServerTime(body) : std::nullopt;
    if (success) *retrieved = time.has_value();
    callback(time);
    if (time) EventsMngr::SendInternetTimeReady();
  };

  double waitSeconds = kFirstWaitSeconds;
  // The waits are 4, 8, 16, 32, 64 and 128 seconds, 252 in all. A reply is noticed only when the
  // current wait ends, so one that comes after 1 second still keeps the flag set for 3 more.
  for (int tries = 0; tries < kMostTries && !*retrieved; ++tries) {
    _timeRequestProcessing = true;
    SrvManager::SendGetRequest(Use<platform::ServerAccess>().hostRoot() + "time.php", onReply);
    co_await RealSeconds(waitSeconds);
    _timeRequestProcessing = false;
    waitSeconds *= 2;
  }
}

std::optional<Instant> InternetTime::InternetDateTime() {
  if (!main->fetched_) return std::nullopt;
  // A time of 12:00:00 fetched at monotonic second 100 gives 12:01:00 at second 160.
  return *main->fetched_ + FromSeconds(MonotonicSeconds() - main->fetchedAtSeconds_);
}

}  // namespace lollimar
