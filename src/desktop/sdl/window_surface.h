// The two ways a frame reaches the window: through a graphics card, or painted in software.
#pragma once

#include <SDL.h>

#include <memory>

#include "desktop/sdl/canvas.h"

namespace lollimar::desktop {

class WindowSurface {
 public:
  virtual ~WindowSurface() = default;

  virtual Canvas& BeginFrame() = 0;
  // `exposed` tells that the window has lost the frame before.
  virtual void ShowFrame(bool exposed) = 0;
};

inline SDL_Rect ToRect(const Box& box) {
  return {static_cast<int>(box.min.x), static_cast<int>(box.min.y), static_cast<int>(box.size().x),
          static_cast<int>(box.size().y)};
}

// Null without a real graphics card. OpenGL emulated on the processor is slower than the software
// surface and takes far more memory; naming a driver in SDL_RENDER_DRIVER overrides this choice.
std::unique_ptr<WindowSurface> MakeGpuSurface(SDL_Window* window);
std::unique_ptr<WindowSurface> MakeSoftwareSurface(SDL_Window* window);

}  // namespace lollimar::desktop
