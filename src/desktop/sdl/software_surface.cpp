// Frames painted in memory and handed to the window system.
#include <stdexcept>
#include <string_view>

#include "desktop/sdl/patching_canvas.h"
#include "desktop/sdl/window_surface.h"

namespace lollimar::desktop {
namespace {

void Copy(const Bitmap& from, const SDL_Rect& area, SDL_Surface& to) {
  // The window's rows may be padded, so its pitch is used as given, while the bitmap's rows are
  // packed. The frame is read as XRGB, so its alpha plays no part.
  const int offset = area.y * to.pitch + area.x * to.format->BytesPerPixel;
  SDL_ConvertPixels(area.w, area.h, SDL_PIXELFORMAT_XRGB8888, from.row(area.y) + area.x,
                    from.width * static_cast<int>(sizeof(std::uint32_t)), to.format->format,
                    static_cast<char*>(to.pixels) + offset, to.pitch);
}

class SoftwareSurface final : public WindowSurface {
 public:
  explicit SoftwareSurface(SDL_Window* window) : window_(window) {
    // X11 takes pixels directly. Left to itself, SDL would load OpenGL just to pass them on.
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11") {
      SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    // Asked for here, after the hint, so that a failure shows when the window opens and not at the
    // first frame.
    if (SDL_GetWindowSurface(window) == nullptr) {
      throw std::runtime_error(std::string("cannot draw in the window: ") + SDL_GetError());
    }
  }

  Canvas& BeginFrame() override {
    // Fetched anew for each frame, because a resize makes SDL discard the old one.
    const SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (surface != nullptr) canvas_.Resize(surface->w, surface->h);
    return canvas_;
  }

  void ShowFrame(bool exposed) override {
    std::vector<Box> patches = canvas_.Finish();
    const Bitmap& frame = canvas_.picture();
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    // The window may have changed size since BeginFrame. The frame is dropped then, as copying it
    // could run past the end of a smaller surface.
    if (surface == nullptr || surface->w != frame.width || surface->h != frame.height) return;
    if (exposed) patches = {{{0, 0}, frame.size()}};

    std::vector<SDL_Rect> areas;
    for (const Box& patch : patches) Copy(frame, areas.emplace_back(ToRect(patch)), *surface);
    SDL_UpdateWindowSurfaceRects(window_, areas.data(), static_cast<int>(areas.size()));
  }

 private:
  // Not owned; it has to outlive this.
  SDL_Window* window_;
  PatchingCanvas canvas_;
};

}  // namespace

std::unique_ptr<WindowSurface> MakeSoftwareSurface(SDL_Window* window) {
  return std::make_unique<SoftwareSurface>(window);
}

}  // namespace lollimar::desktop
