// A journey with the social network's stand-in at hand.
#pragma once

#include <gmock/gmock.h>

#include "engine/data/strings.h"
#include "engine/services/preferences.h"
#include "social/friends/players_manager.h"
#include "standins/social/sample_network.h"
#include "support/server_fixture.h"

namespace lollimar {

// Adds the sample network, its pictures and the login steps to a journey that already has a
// server. Tests change network() to steer the next answer.
class SocialJourney : public ServerJourney {
 protected:
  using Outcome = SampleNetwork::Outcome;
  using Texts = std::vector<std::string>;

  SocialJourney() {
    // The capture copies the function set by the base class before the assignment replaces it.
    // Calling it first keeps the base class's own watching of the server.
    setup.adjustServices = [this, watchServer = setup.adjustServices](Services& services) {
      watchServer(services);
      Watch(services, "https://graph.example.com/", [](const platform::HttpRequest& request) {
        return SamplePicture(request.url, Use<platform::Pictures>());
      });
      // Read while the services are being set up, so a test has to set offline before the start it
      // is meant for.
      if (offline) services.Get<SampleNetwork>().init.outcome = Outcome::Silent;
    };
  }

  static SampleNetwork& network() { return Use<SampleNetwork>(); }
  // How the address of that person's picture ends.
  static std::string FaceOf(const std::string& id) {
    return id + "/picture?type=square&height=230&width=230";
  }
  static platform::HttpResponse Ok(std::string body) {
    return {.status = 200, .body = std::move(body)};
  }
  static PlayerList& list() { return PlayersManager::PlayersProfiles(); }
  static PlayerData& Person(const std::string& id) {
    PlayerData* person = FindBySocialId(list(), id);
    if (person == nullptr) throw playtest::Failure("nobody has the id " + id);
    return *person;
  }
  static Texts Ids() {
    Texts ids;
    // A profile without user info adds an empty string, so positions still agree with list().
    for (const PlayerData& each : list()) ids.push_back(each.FBUserInfo ? each.FBUserInfo->ID : "");
    return ids;
  }

  // Needs a page with a Login button and a network that asks the player, as Accept is tapped next.
  void LogIn() {
    Tap("Login");
    Tap("Accept");
    Wait(2);
  }
  void LogInAgain() {
    // Goes straight to the manager, so it needs no button and also works for a player who is
    // logged in.
    PlayersManager::Instance().LoginToFacebook(true);
    Wait(2);
  }

  bool offline = false;  // the SDK of the next start never comes up
};

}  // namespace lollimar
