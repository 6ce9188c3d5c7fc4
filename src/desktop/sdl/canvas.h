// What the painter paints on: all it must be able to do is put a bitmap somewhere.
#pragma once

#include "desktop/sdl/bitmap.h"
#include "platform/draw_list.h"

namespace lollimar::desktop {

struct Stamp {
  BitmapPtr bitmap;
  platform::Placement at;
  Color tint;
  platform::Blend blend = platform::Blend::Alpha;
  bool flipX = false;
  bool flipY = false;
};

class Canvas {
 public:
  virtual ~Canvas() = default;

  virtual void Clear(Color color) = 0;
  // The clip lies on whole pixels.
  virtual void Draw(const Stamp& stamp, const Box& clip) = 0;
};

}  // namespace lollimar::desktop
