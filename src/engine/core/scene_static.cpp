/*
 * Registers SceneState objects as they are constructed, in a function-local list that statics
 * initialised in other files can join at any time.
 */
#include "engine/core/scene_static.h"

#include <vector>

namespace lollimar {
namespace {

std::vector<SceneState*>& Registry() {
  static std::vector<SceneState*> registry;
  return registry;
}

}  // namespace

SceneState::SceneState() { Registry().push_back(this); }

SceneState::~SceneState() { std::erase(Registry(), this); }

void SceneState::ResetAll() {
  for (SceneState* state : Registry()) state->Reset();
}

}  // namespace lollimar
