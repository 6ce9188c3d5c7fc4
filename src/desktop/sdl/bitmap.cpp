#include "desktop/sdl/bitmap.h"

#include <algorithm>
#include <cmath>

#include "desktop/sdl/pixel_quad.h"

namespace lollimar::desktop {
namespace {

constexpr std::uint16_t kRounding = quad::kOne / 2;

struct Tap {
  int source = 0;
  std::uint16_t weight = 0;
};
// The source pixels that make one new pixel. Their weights add up to exactly quad::kOne.
using Taps = std::vector<Tap>;

Taps TapsOver(double from, double width, int sourcePixels) {
  Taps taps;
  int given = 0;
  for (int i = static_cast<int>(std::floor(from)); given < static_cast<int>(quad::kOne); ++i) {
    const double share = std::min(1.0, (i + 1 - from) / width);
    const int total = static_cast<int>(std::lround(share * quad::kOne));
    if (total == given) continue;
    taps.push_back({std::clamp(i, 0, sourcePixels - 1), static_cast<std::uint16_t>(total - given)});
    given = total;
  }
  return taps;
}

std::vector<Taps> TapsAlong(const std::vector<Band>& bands, int sourcePixels) {
  std::vector<Taps> taps;
  for (const Band& band : bands) {
    for (int i = 0; i < band.pixels; ++i) {
      const double step = static_cast<double>(band.to - band.from) / band.pixels;
      const double width = std::max(step, 1.0);
      taps.push_back(TapsOver(band.from + (i + 0.5) * step - width / 2, width, sourcePixels));
    }
  }
  return taps;
}

template <class Fetch>
quad::Pixels WeightedSum(const Taps& taps, Fetch fetch) {
  quad::Channels redBlue = quad::Channels{} + kRounding;
  quad::Channels alphaGreen = redBlue;
  for (const Tap& tap : taps) {
    const quad::Pixels pixels = fetch(tap.source);
    redBlue += quad::RedBlue(pixels) * tap.weight;
    alphaGreen += quad::AlphaGreen(pixels) * tap.weight;
  }
  return quad::FromProducts(redBlue, alphaGreen);
}

void MixRows(const Bitmap& source, const Taps& taps, std::uint32_t* out) {
  int x = 0;
  for (; x + quad::kCount <= source.width; x += quad::kCount) {
    quad::Store(WeightedSum(taps, [&](int y) { return quad::Load(source.row(y) + x); }), out + x);
  }
  for (; x < source.width; ++x) {
    out[x] = WeightedSum(taps, [&](int y) { return quad::Pixels{source.row(y)[x]}; })[0];
  }
}

}  // namespace

std::uint32_t PremultipliedPixel(Color color) {
  const auto unit = [](float value) { return value > 0 ? std::min(value, 1.0F) : 0.0F; };
  const auto channel = [&](float value) {
    return static_cast<std::uint32_t>(std::lround(unit(value) * unit(color.a) * 255));
  };
  return channel(1) << 24 | channel(color.r) << 16 | channel(color.g) << 8 | channel(color.b);
}

Bitmap Resample(const Bitmap& source, const std::vector<Band>& columns,
                const std::vector<Band>& rows) {
  const std::vector<Taps> across = TapsAlong(columns, source.width);
  const std::vector<Taps> down = TapsAlong(rows, source.height);
  Bitmap result(static_cast<int>(across.size()), static_cast<int>(down.size()));

  // Four new rows at a time, one to each lane of the vector.
  Bitmap mixed(source.width, quad::kCount);
  std::vector<quad::Pixels> lanes(source.width);
  for (int top = 0; top < result.height; top += quad::kCount) {
    const int count = std::min(quad::kCount, result.height - top);
    for (int i = 0; i < count; ++i) MixRows(source, down[top + i], mixed.row(i));
    for (int x = 0; x < source.width; ++x) {
      lanes[x] = quad::Pixels{mixed.row(0)[x], mixed.row(1)[x], mixed.row(2)[x], mixed.row(3)[x]};
    }
    for (int x = 0; x < result.width; ++x) {
      const quad::Pixels column = WeightedSum(across[x], [&](int i) { return lanes[i]; });
      for (int i = 0; i < count; ++i) result.row(top + i)[x] = column[i];
    }
  }
  return result;
}

}  // namespace lollimar::desktop
