// The game's one scene: its managers, templates and pages, and the data files they are made from.
#pragma once

#include <filesystem>

namespace lollimar {

class Scene;

struct SceneSetup {
  std::filesystem::path dataFolder;  // the shipped data/, not the player's folder
  std::filesystem::path firstLevel;  // when set, this file stands in for level 1
};

// Throws DataError for a faulty data file, before any component has run.
void LoadGameScene(Scene& scene, const SceneSetup& setup);

}  // namespace lollimar
