// Most of a scene is hidden at any time, so a step visits the live components only. Whatever brings
// one back to life says so here, and the scene draws up its lists anew.
#pragma once

#include "engine/core/scene_static.h"

namespace lollimar::detail {

inline SceneStatic<bool> componentWoke;

}  // namespace lollimar::detail
