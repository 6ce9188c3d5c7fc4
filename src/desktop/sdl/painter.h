// Paints draw lists on a canvas.
//
// A picture or text that keeps its size is rendered once at just that size and from then on copied
// to whole pixels, which is both the sharpest and the fastest way. While its size is animated, a
// rendition of about the right size is stretched instead. Large art is rendered in the background,
// and until it is ready another rendition of it, or its preview, is stretched.
#pragma once

#include <future>
#include <optional>

#include "desktop/sdl/asset_folders.h"
#include "desktop/sdl/canvas.h"
#include "desktop/sdl/font_typesetter.h"
#include "desktop/sdl/picture_scaler.h"
#include "desktop/sdl/rendition_cache.h"

namespace lollimar::desktop {

class Painter {
 public:
  explicit Painter(const AssetFolders& assets)
      : typesetter_(assets.fonts), scaler_(assets.art, cache_) {}

  // Paints one frame of a sequence. False when painting it once more would make it sharper.
  bool Paint(const platform::DrawList& frame, Canvas& canvas);
  // The frame at its sharpest, whatever was painted before.
  platform::PicturePtr Capture(const platform::DrawList& frame);

 private:
  struct Pass {
    Canvas& canvas;
    bool mayStretch = false;
    bool stretched = false;
  };
  struct Pending {
    platform::PicturePtr picture;
    Vec2 pixels;
    std::future<Bitmap> bitmap;
  };

  void PaintAll(const platform::DrawList& frame, Pass& pass);
  void PaintShape(const platform::DrawPicture& shape, Box clip, Pass& pass);
  void PaintShape(const platform::DrawText& shape, Box clip, Pass& pass);
  void Order(const platform::PicturePtr& picture, Vec2 pixels);
  void CollectPending();

  RenditionCache cache_;
  FontTypesetter typesetter_;
  PictureScaler scaler_;
  std::optional<Pending> pending_;
  BitmapPtr white_ = std::make_shared<Bitmap>(1, 1, 0xFFFFFFFF);
};

}  // namespace lollimar::desktop
