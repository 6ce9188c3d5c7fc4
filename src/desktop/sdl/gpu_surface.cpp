// Frames drawn by the graphics card, with a texture for each of the painter's bitmaps.
#include <filesystem>
#include <map>
#include <string_view>

#include "desktop/sdl/sdl_handles.h"
#include "desktop/sdl/window_surface.h"

namespace lollimar::desktop {
namespace {

using Renderer = SdlHandle<SDL_Renderer, SDL_DestroyRenderer>;
using Texture = SdlHandle<SDL_Texture, SDL_DestroyTexture>;

SDL_Color Premultiplied(Color color) {
  const std::uint32_t pixel = PremultipliedPixel(color);
  return {static_cast<Uint8>(pixel >> 16), static_cast<Uint8>(pixel >> 8),
          static_cast<Uint8>(pixel), static_cast<Uint8>(pixel >> 24)};
}

SDL_BlendMode PremultipliedBlend(platform::Blend blend) {
  const SDL_BlendFactor below =
      blend == platform::Blend::Add ? SDL_BLENDFACTOR_ONE : SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, below, SDL_BLENDOPERATION_ADD,
                                    SDL_BLENDFACTOR_ONE, below, SDL_BLENDOPERATION_ADD);
}

class GpuSurface final : public WindowSurface, private Canvas {
 public:
  explicit GpuSurface(Renderer renderer) : renderer_(std::move(renderer)) {}

  Canvas& BeginFrame() override { return *this; }

  void ShowFrame(bool /*exposed*/) override {
    SDL_RenderPresent(renderer_.get());
    std::erase_if(textures_, [](const auto& entry) { return entry.first.expired(); });
  }

 private:
  void Clear(Color color) override {
    const SDL_Color fill = Premultiplied(color);
    SDL_SetRenderDrawColor(renderer_.get(), fill.r, fill.g, fill.b, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer_.get());
  }

  void Draw(const Stamp& stamp, const Box& clip) override {
    SDL_Texture* texture = TextureOf(stamp.bitmap);
    const SDL_Rect area = ToRect(clip);
    if (texture == nullptr || SDL_RectEmpty(&area) == SDL_TRUE) return;
    SDL_RenderSetClipRect(renderer_.get(), &area);

    const SDL_Color tint = Premultiplied(stamp.tint);
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture, tint.a);
    SDL_SetTextureBlendMode(texture, PremultipliedBlend(stamp.blend));
    const Vec2 corner = stamp.at.center - stamp.at.size / 2.0F;
    const SDL_FRect to{corner.x, corner.y, stamp.at.size.x, stamp.at.size.y};
    const int flip = (stamp.flipX ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE) |
                     (stamp.flipY ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
    SDL_RenderCopyExF(renderer_.get(), texture, nullptr, &to, stamp.at.angle, nullptr,
                      static_cast<SDL_RendererFlip>(flip));
  }

  SDL_Texture* TextureOf(const BitmapPtr& bitmap) {
    const auto [entry, added] = textures_.try_emplace(bitmap);
    Texture& texture = entry->second;
    if (added) {
      texture.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888,
                                      SDL_TEXTUREACCESS_STATIC, bitmap->width, bitmap->height));
      SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
      SDL_UpdateTexture(texture.get(), nullptr, bitmap->pixels.data(),
                        bitmap->width * static_cast<int>(sizeof(std::uint32_t)));
    }
    return texture.get();
  }

  Renderer renderer_;
  std::map<std::weak_ptr<const Bitmap>, Texture, std::owner_less<>> textures_;
};

// Asked first, because merely loading emulated OpenGL costs time and a great deal of memory.
bool HasGraphicsDevice() {
  std::error_code ignored;
  return std::filesystem::exists("/dev/dri/renderD128", ignored) ||
         std::filesystem::exists("/dev/nvidiactl", ignored);
}

bool OpenGlIsEmulated() {
  constexpr unsigned kGlRenderer = 0x1F01;
  const auto getString =
      reinterpret_cast<const char* (*)(unsigned)>(SDL_GL_GetProcAddress("glGetString"));
  const char* name = getString != nullptr ? getString(kGlRenderer) : nullptr;
  return name == nullptr || SDL_strstr(name, "llvmpipe") != nullptr ||
         SDL_strstr(name, "softpipe") != nullptr;
}

}  // namespace

std::unique_ptr<WindowSurface> MakeGpuSurface(SDL_Window* window) {
  const char* named = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  if (named != nullptr ? std::string_view(named) == "software" : !HasGraphicsDevice()) {
    return nullptr;
  }
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  Renderer renderer(SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED));
  if (!renderer || (named == nullptr && OpenGlIsEmulated())) return nullptr;
  return std::make_unique<GpuSurface>(std::move(renderer));
}

}  // namespace lollimar::desktop
