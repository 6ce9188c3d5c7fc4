// An input for the whole game: what the outside world says, then what the player does. README.md
// gives the form.
#pragma once

#include <memory>
#include <string_view>

#include "fuzz/targets.h"

namespace lollimar::fuzz {

struct ScenarioParts {
  std::string_view given;
  std::string_view commands;  // from the line that divides the two
};
ScenarioParts SplitScenario(std::string_view input);

// The game is started ahead, and its first requests wait for the input.
std::unique_ptr<Target> MakeRepliesTarget(Platform platform);
// The game is started on the input's save.
std::unique_ptr<Target> MakeSaveTarget();

}  // namespace lollimar::fuzz
