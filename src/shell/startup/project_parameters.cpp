/*
 * Picks the life refill time by login state; whole-number halving turns 30 into 15.
 */
#include "shell/startup/project_parameters.h"

#include "social/friends/players_manager.h"

namespace lollimar {

int ProjectParameters::refilling_time() const {
  return PlayersManager::IsLoggedIn() ? _refilling_time / 2 : _refilling_time;
}

}  // namespace lollimar
