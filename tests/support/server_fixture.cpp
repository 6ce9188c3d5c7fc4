/*
 * Puts a recorder between the game and its server. Each launch runs adjustServices, which serves
 * the address through Watch; a request is noted first, then answered from `replies` or by the
 * usual handler. The notes belong to the fixture, so they run on across restarts.
 */
#include "support/server_fixture.h"

#include "engine/data/strings.h"
#include "engine/services/preferences.h"
#include "profile/prefs_mngr.h"
#include "server/srv_manager.h"
#include "standins/server/built_in_server.h"

namespace lollimar {

std::string ServerJourney::Sent::operator[](std::string_view field) const {
  // If a name occurs twice, the first value counts.
  for (const auto& [name, value] : request.form) {
    if (name == field) return value;
  }
  return "absent";
}

std::string ServerJourney::Sent::Names() const {
  std::vector<std::string> names;
  for (const auto& field : request.form) names.push_back(field.first);
  return JoinText(names, " ");
}

ServerJourney::ServerJourney() {
  // Swiping the r at x 3 of the bottom row to the left turns "rj r g r" into "rj r r g", three in
  // a row. The p strip on top leaves a spare move.
  Design({"p p o p", ". . . .", "rj r g r"},
         R"("levelUID": "first", "target": "Jelly", "limit": 2,
            "firstStarScore": 5, "secondStarScore": 6, "thirdStarScore": 5000)");
  setup.adjustServices = [this](Services& services) {
    auto& server = services.Get<BuiltInServer>();
    Watch(services, BuiltInServer::kAddress,
          [&server](const auto& request) { return server.Answer(request); });
  };
}

void ServerJourney::Watch(Services& services, const std::string& address,
                          LocalHttp::Handler usual) {
  const auto answer = [this, usual = std::move(usual)](const platform::HttpRequest& request) {
    requests.push_back(request);
    // Looked up at each request, so a test may change replies while the game runs. Keys are tried
    // in sorted order: with "a/b" and "b", an address ending in a/b gets the reply of "a/b".
    for (const auto& [endpoint, reply] : replies) {
      if (request.url.ends_with(endpoint)) return reply;
    }
    return usual(request);
  };
  services.Get<LocalHttp>().Serve(address, answer);
}

void ServerJourney::StartAndSync() {
  Start();
  Wait(2);
}

void ServerJourney::WinFirstLevel() {
  Enter(1);
  Do("swipe 3 0 Left");
  WaitForPage("YouWin");
}

std::vector<ServerJourney::Sent> ServerJourney::SentTo(std::string_view endpoint) const {
  std::vector<Sent> sent;
  for (const platform::HttpRequest& request : requests) {
    // Each Sent holds a copy of its request, so it stays valid when `requests` grows.
    if (request.url.ends_with(endpoint)) sent.push_back({request});
  }
  return sent;
}

SrvManager& ServerJourney::client() { return *Handle<SrvManager>(SrvManager::instance.get()); }

int ServerJourney::Counter(std::string_view key) { return Prefs().GetInt(PrefsMngr::Pref(key)); }

}  // namespace lollimar
