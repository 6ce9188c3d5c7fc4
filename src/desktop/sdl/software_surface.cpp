// Frames painted in memory and handed to the window system.
#include <stdexcept>
#include <string_view>

#include "desktop/sdl/software_canvas.h"
#include "desktop/sdl/window_surface.h"

namespace lollimar::desktop {
namespace {

class SoftwareSurface final : public WindowSurface {
 public:
  explicit SoftwareSurface(SDL_Window* window) : window_(window) {
    // X11 takes pixels directly. Left to itself, SDL would load OpenGL just to pass them on.
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11") {
      SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    if (SDL_GetWindowSurface(window) == nullptr) {
      throw std::runtime_error(std::string("cannot draw in the window: ") + SDL_GetError());
    }
  }

  Canvas& BeginFrame() override {
    const SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (surface != nullptr && (surface->w != frame_.width || surface->h != frame_.height)) {
      frame_ = Bitmap(surface->w, surface->h);
    }
    return canvas_;
  }

  void ShowFrame() override {
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (surface == nullptr || surface->w != frame_.width || surface->h != frame_.height) return;
    SDL_ConvertPixels(frame_.width, frame_.height, SDL_PIXELFORMAT_XRGB8888, frame_.pixels.data(),
                      frame_.width * static_cast<int>(sizeof(std::uint32_t)),
                      surface->format->format, surface->pixels, surface->pitch);
    SDL_UpdateWindowSurface(window_);
  }

 private:
  SDL_Window* window_;
  Bitmap frame_;
  SoftwareCanvas canvas_{frame_};
};

}  // namespace

std::unique_ptr<WindowSurface> MakeSoftwareSurface(SDL_Window* window) {
  return std::make_unique<SoftwareSurface>(window);
}

}  // namespace lollimar::desktop
