// The loop of a windowed run: fixed steps as the clock calls for them, a picture, and sleep.
#pragma once

#include <functional>

namespace lollimar {

class Scene;

// Returns when the scene has finished. `sleep` is given seconds, and may return early.
void RunFrameLoop(Scene& scene, const std::function<void(double)>& sleep);

}  // namespace lollimar
