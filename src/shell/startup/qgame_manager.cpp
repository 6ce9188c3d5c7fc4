/*
 * Hands out the game's configured names and starts the synchronisation with the server. The static
 * getters find the manager through main() and pass the chosen field through ValidateGameNames, so
 * a missing manager and a blank name both end in an exception.
 */
#include "shell/startup/qgame_manager.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/data/strings.h"
#include "engine/services/localization.h"
#include "engine/services/screen.h"
#include "profile/profile_assistant.h"
#include "server/srv_manager.h"

namespace lollimar {
namespace {

LazyHandle<QGameManager> shared;

// The field is given as a pointer to member, so one function serves every name. Without a manager
// the value is empty, which makes the validation throw.
std::string Validated(std::string QGameManager::*name, const std::string& variableName) {
  const QGameManager* manager = QGameManager::main();
  return QGameManager::ValidateGameNames(manager != nullptr ? manager->*name : "", variableName);
}

}  // namespace

QGameManager* QGameManager::main() {
  QGameManager* manager = shared;
  if (manager == nullptr) Log::Error("You should add QGameManager to the scene!!!");
  return manager;
}

void QGameManager::OnCreate() {
  // Destroying a second manager does not end this method: its names are still checked below. The
  // short name is not checked here, only when GameShortName is called.
  if (shared.stored() != nullptr && shared.stored() != this) object().Destroy();
  if (_gameName.empty() || _gameNameGooglePlay.empty()) {
    throw std::logic_error("You must set the GameName!!!");
  }
}

void QGameManager::OnStart() {
  if (!_synchronizeGameDataOnStart) return;
  SrvManager::GetUserDataFromServer(ProfileAssistant::UpdateLocalUserDataFromServerResult);
}

std::string QGameManager::GameName() { return Validated(&QGameManager::_gameName, "_gameName"); }

std::string QGameManager::GameShortName() {
  return Validated(&QGameManager::_gameShortName, "_gameShortName");
}

std::string QGameManager::GameNameLocalized() {
  const bool onPlay = RunsOnAndroid() && DeviceInfo().androidStore == platform::AndroidStore::Play;
  return Translate(onPlay ? Validated(&QGameManager::_gameNameGooglePlay, "_gameNameGooglePlay")
                          : GameName());
}

std::string QGameManager::ValidateGameNames(const std::string& value,
                                            const std::string& variableName) {
  if (!IsBlank(value)) return value;
  // The underscores are dropped for the message: "_gameShortName" is reported as "gameShortName".
  throw std::logic_error("You must set the " + ReplaceAll(variableName, "_", "") + "!!!");
}

}  // namespace lollimar
