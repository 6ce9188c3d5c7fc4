// Arithmetic on four premultiplied 0xAARRGGBB pixels at once, in the compiler's portable vector
// types. Factors and weights run from 0 to 256.
#pragma once

#include <cstdint>
#include <cstring>

namespace lollimar::desktop::quad {

using Pixels = std::uint32_t __attribute__((vector_size(16)));
using Channels = std::uint16_t __attribute__((vector_size(16)));
using Ints = std::int32_t __attribute__((vector_size(16)));
using Floats = float __attribute__((vector_size(16)));

inline constexpr int kCount = 4;
inline constexpr std::uint32_t kOne = 256;

inline Pixels Load(const std::uint32_t* from, int count = kCount) {
  Pixels pixels{};
  std::memcpy(&pixels, from, count * sizeof(*from));
  return pixels;
}
inline void Store(Pixels pixels, std::uint32_t* to, int count = kCount) {
  std::memcpy(to, &pixels, count * sizeof(*to));
}

// The channels are worked on in two halves, each with room for a product.
inline Channels RedBlue(Pixels pixels) { return Channels(pixels) & 0xFF; }
inline Channels AlphaGreen(Pixels pixels) { return Channels(pixels) >> 8; }
inline Pixels FromProducts(Channels redBlue, Channels alphaGreen) {
  return Pixels((redBlue >> 8) | (alphaGreen & 0xFF00));
}

// One factor for all the channels of each pixel.
inline Channels Spread(Pixels factors) { return Channels(factors | factors << 16); }

inline Pixels Scale(Pixels pixels, Channels redBlue, Channels alphaGreen) {
  return FromProducts(RedBlue(pixels) * redBlue, AlphaGreen(pixels) * alphaGreen);
}

inline Pixels Mix(Pixels from, Pixels to, Channels weight) {
  const Channels rest = 256 - weight;
  return FromProducts(RedBlue(from) * rest + RedBlue(to) * weight,
                      AlphaGreen(from) * rest + AlphaGreen(to) * weight);
}

inline Pixels Over(Pixels above, Pixels below) {
  const Channels rest = Spread(kOne - (above >> 24));
  return above + Scale(below, rest, rest);
}

inline Pixels Add(Pixels a, Pixels b) {
  using Bytes = std::uint8_t __attribute__((vector_size(16)));
  const Bytes sum = Bytes(a) + Bytes(b);
  return Pixels(sum | Bytes(sum < Bytes(a)));
}

}  // namespace lollimar::desktop::quad
