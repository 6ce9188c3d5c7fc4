// The social network's facade and the friends list, set up from data/settings.json.
#include "scene/builders.h"
#include "scene/stage.h"
#include "server/srv_manager.h"
#include "social/friends/fb_users_assistant.h"
#include "social/friends/players_manager.h"
#include "social/network/facebook_assistant.h"
#include "social/network/facebook_sdk.h"
#include "social/network/facebook_uwp.h"

namespace lollimar {

// Reads the "social" section once and hands its values to the server manager, the network facade
// and the players' manager. SrvManager is looked up and not made here, so it has to be added to
// the stage earlier.
void AddSocialManagers(Stage& stage) {
  const Json settings = stage.Data("settings.json")["social"];
  stage.Find<SrvManager>().graphAddress = settings["graphAddress"].AsString();

  auto& network = stage.AddManager<FacebookAssistant>("SocialNetwork");
  // Both back ends share the facade's object.
  network.object().Add<FacebookSDK>();
  network.object().Add<FacebookUWP>();

  auto& players = stage.AddManager<PlayersManager>("Players");
  players._enableFacebook = settings["enabled"].AsBool();
  // The players' manager reaches the network through this handle, so the facade is made first.
  players._fBSocialNetwork = network;
  players._LocalDumbAvatars = {"avatars/bear", "avatars/bunny", "avatars/kitten"};
  players.windowsAppId = settings["windowsAppId"].AsString();
  players.windowsSID = settings["windowsSID"].AsString();
  players.webPageLink = settings["webPage"].AsString();

  stage.AddManager<FBUsersAssistant>("Friends");
}

}  // namespace lollimar
