// Turns a text command into pixels: fitted to its box, aligned, coloured and outlined.
#pragma once

#include "desktop/sdl/bitmap.h"
#include "desktop/sdl/font_typesetter.h"
#include "platform/draw_list.h"

namespace lollimar::desktop {

struct TextBitmap {
  Bitmap bitmap;      // just large enough for the letters
  Vec2 offset{0, 0};  // of its centre from the centre of the box, in pixels
};

// The text as it looks when its box is boxPixels large. Its opacity and placement are left out.
TextBitmap RasteriseText(const platform::DrawText& text, Vec2 boxPixels,
                         FontTypesetter& typesetter);

}  // namespace lollimar::desktop
