// Pixels in memory, and their smooth resizing.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/geometry.h"

namespace lollimar::desktop {

// 0xAARRGGBB, top row first. Colours are premultiplied by alpha, so that filtering cannot drag the
// colour of invisible pixels into an edge.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;

  Bitmap() = default;
  Bitmap(int width, int height, std::uint32_t fill = 0)
      : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill) {}

  std::uint32_t* row(int y) { return pixels.data() + static_cast<std::size_t>(y) * width; }
  const std::uint32_t* row(int y) const {
    return pixels.data() + static_cast<std::size_t>(y) * width;
  }
  Vec2 size() const { return {width, height}; }
  std::size_t bytes() const { return pixels.size() * sizeof(std::uint32_t); }
};
using BitmapPtr = std::shared_ptr<const Bitmap>;

std::uint32_t PremultipliedPixel(Color color);

// A stretch of the source along one axis, and the number of pixels it becomes.
struct Band {
  float from = 0;
  float to = 0;
  int pixels = 0;
};

// Averages over the area of each new pixel when shrinking, and interpolates when enlarging.
Bitmap Resample(const Bitmap& source, const std::vector<Band>& columns,
                const std::vector<Band>& rows);

}  // namespace lollimar::desktop
