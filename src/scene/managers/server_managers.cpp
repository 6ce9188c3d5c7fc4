// The client of the game server, and what is fed by it: level changes and the trusted time.
#include "scene/builders.h"
#include "scene/stage.h"
#include "server/remote_levels_data.h"
#include "server/srv_manager.h"
#include "shell/time/internet_time.h"

namespace lollimar {

void AddServerManagers(Stage& stage) {
  const Json settings = stage.Data("settings.json");
  stage.AddManager<SrvManager>("Server").makerAddresses = {settings["supportEmail"].AsString(),
                                                           settings["website"].AsString()};
  stage.AddManager<RemoteLevelsData>("RemoteLevels");
  stage.AddManager<InternetTime>("InternetTime")._autoGetInternetTime = true;
}

}  // namespace lollimar
