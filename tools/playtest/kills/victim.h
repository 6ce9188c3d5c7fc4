// A process in which the monkey plays on a real data folder until SIGKILL ends it.
#pragma once

#include <filesystem>
#include <string>

#include "playtest/game.h"

namespace lollimar::playtest {

// Left to chance alone, few kills would fall within the microseconds that a write takes.
enum class Aim { AnyMoment, StartUp, Save, Purchase, FileWrite };

// Returns what its Witnessed storage told. Throws a Failure when it ended in any other way.
std::string PlayUntilKilled(const GameSetup& setup, const std::filesystem::path& folder, Aim aim);

}  // namespace lollimar::playtest
