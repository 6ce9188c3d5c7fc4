// The game's window.
#include <SDL.h>
#include <SDL_image.h>
#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "desktop/sdl/input_translator.h"
#include "desktop/sdl/painter.h"
#include "desktop/sdl/sdl_backends.h"
#include "desktop/sdl/sdl_handles.h"
#include "desktop/sdl/window_surface.h"

namespace lollimar::desktop {
namespace {

using WindowHandle = SdlHandle<SDL_Window, SDL_DestroyWindow>;
using Surface = SdlHandle<SDL_Surface, SDL_FreeSurface>;

constexpr int kMinSidePoints = 320;
constexpr float kMaxShareOfScreen = 0.92F;  // leaves room for the title bar
constexpr float kUsualDotsPerInch = 96;

// Keeps SDL's video running while it lives. SDL counts its users, so one made while another lives
// takes back only its own share when it goes.
class VideoSystem {
 public:
  VideoSystem() {
    // Given a free choice, SDL would fall back on a driver that shows nothing.
    const bool wayland = SDL_getenv("WAYLAND_DISPLAY") != nullptr;
    // Drivers are tried in the order listed, so a Wayland session that also runs an X server gets
    // x11. SDL picks one during SDL_InitSubSystem, so the hint has to come first.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, wayland ? "x11,wayland" : "x11");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // SDL would otherwise hold the screen saver off from the start; here that is left to
    // KeepAwake.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      throw std::runtime_error(std::string("no display to open a window on (") + SDL_GetError() +
                               "); check DISPLAY or WAYLAND_DISPLAY");
    }
    SDL_StopTextInput();
  }
  VideoSystem(const VideoSystem&) = delete;
  VideoSystem& operator=(const VideoSystem&) = delete;
  ~VideoSystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

WindowHandle MakeWindow(const WindowOptions& options) {
  Vec2 size(options.width, options.height);
  // When the bounds cannot be read the size stays as asked. The 1 in std::min rules out enlarging.
  // For 540 by 960 on a usable 1280 by 720, room is about 2.18 by 0.69, so both sides shrink by
  // 0.69, to 372 by 662.
  if (SDL_Rect screen; options.fitToScreen && SDL_GetDisplayUsableBounds(0, &screen) == 0) {
    const Vec2 room = Vec2(screen.w, screen.h) * kMaxShareOfScreen / size;
    size *= std::min({1.0F, room.x, room.y});
  }
  const int width = static_cast<int>(size.x);
  const int height = static_cast<int>(size.y);
  WindowHandle window(SDL_CreateWindow(
      options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
      SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (!window) throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
  return window;
}

void SetIcon(SDL_Window* window, const std::filesystem::path& file) {
  constexpr int kIconPixels = 128;  // some window systems drop an icon as large as the art
  const Surface art(IMG_Load(file.c_str()));
  const Surface icon(
      SDL_CreateRGBSurfaceWithFormat(0, kIconPixels, kIconPixels, 32, SDL_PIXELFORMAT_RGBA32));
  // The stretch takes only surfaces of one pixel format, so art that loads as anything but RGBA32
  // leaves the window without this icon, as does a missing file. Neither is treated as an error.
  if (art && icon && SDL_SoftStretchLinear(art.get(), nullptr, icon.get(), nullptr) == 0) {
    SDL_SetWindowIcon(window, icon.get());
  }
}

// Window, display and input are one object because events read through Next change what Present
// must do: a new size or an exposed window makes it paint again.
class SdlWindow final : public Window, private platform::Display, private platform::InputSource {
 public:
  SdlWindow(const WindowOptions& options, const AssetFolders& assets)
      : window_(MakeWindow(options)), painter_(assets) {
    surface_ = MakeGpuSurface(window_.get());
    if (!surface_) surface_ = MakeSoftwareSurface(window_.get());
    // Only now, as making a GPU surface replaces the system's window.
    SDL_SetWindowMinimumSize(window_.get(), std::min(options.width, kMinSidePoints),
                             std::min(options.height, kMinSidePoints));
    SetIcon(window_.get(), assets.art / "ui/app_icon.png");
    SDL_ShowWindow(window_.get());
    Measure();
  }

  Display& display() override { return *this; }
  InputSource& input() override { return *this; }

 private:
  int width() const override { return static_cast<int>(size_.pixels.x); }
  int height() const override { return static_cast<int>(size_.pixels.y); }
  float dotsPerInch() const override { return dotsPerInch_; }

  bool fullScreen() const override { return Has(SDL_WINDOW_FULLSCREEN); }
  void SetFullScreen(bool on) override {
    SDL_SetWindowFullscreen(window_.get(), on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  }
  void LockOrientation(platform::ScreenOrientation /*orientation*/) override {}
  void KeepAwake(bool on) override { on ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver(); }

  bool visible() const override { return !Has(SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN); }

  void Present(const platform::DrawList& frame) override {
    // An unchanged frame is not painted again once Paint has returned true for it. Until then, or
    // after the window was exposed, the same list goes through once more.
    if (sharp_ && !exposed_ && frame == shown_) return;
    sharp_ = painter_.Paint(frame, surface_->BeginFrame());
    surface_->ShowFrame(std::exchange(exposed_, false));
    shown_ = frame;
  }

  platform::PicturePtr Capture(const platform::DrawList& frame) override {
    return painter_.Capture(frame);
  }

  // Takes from SDL's queue only until the translator has something to give. Window events are
  // handled on the way, so the sizes stay old for as long as nobody calls this.
  std::optional<platform::InputEvent> Next() override {
    SDL_Event event;
    while (translator_.empty() && SDL_PollEvent(&event) != 0) Take(event);
    return translator_.Next();
  }

  void Take(const SDL_Event& event) {
    if (event.type == SDL_WINDOWEVENT) {
      const Uint8 what = event.window.event;
      const bool reshaped =
          what == SDL_WINDOWEVENT_SIZE_CHANGED || what == SDL_WINDOWEVENT_DISPLAY_CHANGED;
      // Before the translator sees the event, so that it gets the new size. Another screen can
      // have another density even at the same size.
      if (reshaped) Measure();
      if (reshaped || what == SDL_WINDOWEVENT_EXPOSED) exposed_ = true;
    }
    translator_.Take(event, size_);
  }

  void Measure() {
    SDL_Point points;
    SDL_Point pixels;
    SDL_GetWindowSize(window_.get(), &points.x, &points.y);
    SDL_GetWindowSizeInPixels(window_.get(), &pixels.x, &pixels.y);
    size_ = {{points.x, points.y}, {pixels.x, pixels.y}};
    const int screen = SDL_GetWindowDisplayIndex(window_.get());
    // A density that is missing, zero or not a number is replaced by an estimate: 1080 pixels
    // across 540 points give 96 * 1080 / 540 = 192.
    if (SDL_GetDisplayDPI(screen, &dotsPerInch_, nullptr, nullptr) != 0 || !(dotsPerInch_ > 0)) {
      dotsPerInch_ = kUsualDotsPerInch * size_.pixels.x / size_.points.x;
    }
  }

  bool Has(Uint32 flags) const { return (SDL_GetWindowFlags(window_.get()) & flags) != 0; }

  // Members are destroyed from the last to the first: the surface has to go before its window, and
  // the window before the video system.
  VideoSystem video_;
  WindowHandle window_;
  std::unique_ptr<WindowSurface> surface_;
  Painter painter_;
  InputTranslator translator_;
  WindowSize size_;
  float dotsPerInch_ = kUsualDotsPerInch;
  platform::DrawList shown_;
  bool sharp_ = false;
  bool exposed_ = true;
};

}  // namespace

std::unique_ptr<Window> OpenWindow(const WindowOptions& options, const AssetFolders& assets) {
  // Left to adjust this by itself, the allocator keeps tens of megabytes of freed bitmaps.
  constexpr int kReturnedWhenFreedBytes = 128 << 10;
  // A fixed threshold switches that adjusting off. Blocks from 128 KiB up, such as 256 by 128
  // pixels of four bytes, get a mapping of their own, which goes back to the system when freed.
  mallopt(M_MMAP_THRESHOLD, kReturnedWhenFreedBytes);
  return std::make_unique<SdlWindow>(options, assets);
}

void ShowErrorBox(const std::string& title, const std::string& line) {
  // Without either, SDL could still start a driver that the environment names, or try one that
  // complains on the terminal.
  if (SDL_getenv("DISPLAY") == nullptr && SDL_getenv("WAYLAND_DISPLAY") == nullptr) return;
  // Ctrl+C at the terminal goes on ending the game while the box waits.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  try {
    const VideoSystem video;
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), line.c_str(), nullptr);
  } catch (const std::runtime_error&) {
    return;  // the display named is not there
  }
}

}  // namespace lollimar::desktop
