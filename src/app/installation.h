// What the build knows about this copy of the game.
#pragma once

#include <filesystem>
#include <string>

namespace lollimar {

std::string GameVersion();

// The folder of the running program, whatever the working directory is.
std::filesystem::path ProgramFolder();
// The levels, texts and tables that ship with the game; not the player's folder.
std::filesystem::path ShippedDataFolder();

}  // namespace lollimar
