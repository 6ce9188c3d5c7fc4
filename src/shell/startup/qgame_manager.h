// The game's names, as set in data/settings.json, and the start-up synchronisation.
#pragma once

#include <string>

#include "engine/core/component.h"

namespace lollimar {

class QGameManager : public Component {
 public:
  std::string _gameName;
  std::string _gameShortName;  // part of the server's addresses
  std::string _gameNameGooglePlay;
  bool _synchronizeGameDataOnStart = true;  // merge the progress that the server has kept

  // Searches the scene on first use; logs an error and gives null when there is none.
  static QGameManager* main();

  // Each throws when its name is blank.
  static std::string GameName();
  static std::string GameShortName();
  // The name to show the player.
  static std::string GameNameLocalized();
  static std::string ValidateGameNames(const std::string& value, const std::string& variableName);

 private:
  void OnCreate() override;
  void OnStart() override;
};

}  // namespace lollimar
