// Tells the bus, the game server and analytics how the current level goes.
#pragma once

#include <string>

namespace lollimar {

class SessionAssistant;

namespace LevelReports {

// The level that the player has reached.
void GameLevel();
void Started();
void BoosterSpent(const std::string& boosterName, int amount);
void Won(const SessionAssistant& session, int stars);
void Lost(const SessionAssistant& session);
void Quit(const SessionAssistant& session, const std::string& originOfCall);

}  // namespace LevelReports
}  // namespace lollimar
