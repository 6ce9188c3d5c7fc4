// A journey that watches what the game says to its server. Level 1 is won with one swipe.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/http.h"
#include "standins/server/local_http.h"
#include "support/level_journey.h"

namespace lollimar {

class SrvManager;

class ServerJourney : public LevelJourney {
 protected:
  struct Sent {
    platform::HttpRequest request;

    // The value of a field; "absent" when the form has none of that name.
    std::string operator[](std::string_view field) const;
    // The fields' names in order, separated by spaces.
    std::string Names() const;
  };

  ServerJourney();
  // Makes `requests` and `replies` cover an address, as they do the game server's.
  void Watch(Services& services, const std::string& address, LocalHttp::Handler usual);

  // Starts the game, and waits for what it does with the server at start-up.
  void StartAndSync();
  // From the map to the page of the win, and on until the upload is answered.
  void WinFirstLevel();
  // The requests whose address ends so, oldest first, over all runs.
  std::vector<Sent> SentTo(std::string_view endpoint) const;

  static SrvManager& client();
  // The value of a prefixed preference.
  static int Counter(std::string_view key);

  std::vector<platform::HttpRequest> requests;
  // What is answered, by the end of the address, in place of the built-in server's reply.
  std::map<std::string, platform::HttpResponse> replies;
};

}  // namespace lollimar
