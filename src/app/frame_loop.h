// The loop of a windowed run: fixed steps as the clock calls for them, a picture, and sleep.
#pragma once

#include <functional>

#include "platform/draw_list.h"

namespace lollimar {

class Scene;

class FrameLoop {
 public:
  // `sleep` is given seconds, and may return early.
  FrameLoop(Scene& scene, std::function<void(double)> sleep);

  // Returns when the scene has finished.
  void Run();
  void RunFrame();

 private:
  Scene& scene_;
  std::function<void(double)> sleep_;
  double nextStepSeconds_;
  platform::DrawList frame_;
};

}  // namespace lollimar
