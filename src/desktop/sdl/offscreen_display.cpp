// The display of headless runs.
#include "desktop/sdl/painter.h"
#include "desktop/sdl/sdl_backends.h"

namespace lollimar::desktop {
namespace {

class MemoryDisplay final : public OffscreenDisplay {
 public:
  MemoryDisplay(int width, int height, const AssetFolders& assets)
      : width_(width), height_(height), painter_(assets) {}

  void Resize(int width, int height) override {
    width_ = width;
    height_ = height;
  }
  void SetDotsPerInch(float dotsPerInch) override { dotsPerInch_ = dotsPerInch; }

  int width() const override { return width_; }
  int height() const override { return height_; }
  float dotsPerInch() const override { return dotsPerInch_; }

  bool fullScreen() const override { return fullScreen_; }
  void SetFullScreen(bool on) override { fullScreen_ = on; }
  void LockOrientation(platform::ScreenOrientation /*orientation*/) override {}
  void KeepAwake(bool /*on*/) override {}

  bool visible() const override { return false; }
  void Present(const platform::DrawList& /*frame*/) override {}
  platform::PicturePtr Capture(const platform::DrawList& frame) override {
    return painter_.Capture(frame);
  }

 private:
  int width_;
  int height_;
  float dotsPerInch_ = 96;
  bool fullScreen_ = false;
  Painter painter_;
};

}  // namespace

std::unique_ptr<OffscreenDisplay> MakeOffscreenDisplay(int width, int height,
                                                       const AssetFolders& assets) {
  return std::make_unique<MemoryDisplay>(width, height, assets);
}

}  // namespace lollimar::desktop
