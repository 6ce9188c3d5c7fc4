/*
 * Draws stamps, which are bitmaps with a place, a tint and a blend mode, onto a bitmap in memory,
 * four pixels at a time where it can. Draw cuts the stamp to the clip and the target. A flat
 * colour or an unscaled bitmap on whole pixels then goes to the Blender as it is, while the rest
 * is first sampled row by row into samples_. Sampler settles shape and edges, Blender tint and
 * mixing. Fill overwrites instead of blending and uses samples_ too, so its contents mean nothing
 * from one call to the next.
 */
#include "desktop/sdl/software_canvas.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/trigonometric.hpp>

#include "desktop/sdl/pixel_quad.h"

namespace lollimar::desktop {
namespace {

using platform::Blend;
using quad::Floats;
using quad::Ints;
using quad::Pixels;

// Tints a row of pixels and lays it on the target.
class Blender {
 public:
  explicit Blender(const Stamp& stamp) : add_(stamp.blend == Blend::Add) {
    const Pixels tint = Pixels{} + PremultipliedPixel(stamp.tint);
    // Channels of 0 to 255 become factors of 1 to 256, so that a full channel scales by a whole
    // 256 of 256 and leaves the colour as it was.
    redBlue_ = quad::RedBlue(tint) + 1;
    alphaGreen_ = quad::AlphaGreen(tint) + 1;
    tinted_ = tint[0] != 0xFFFFFFFF;
  }

  void BlendRow(const std::uint32_t* from, std::uint32_t* to, int count) const {
    // The tests are hoisted by hand: this loop is where a frame's time goes.
    if (add_) {
      ForEach(from, to, count, [*this](Pixels a, Pixels b) { return quad::Add(Tinted(a), b); });
    } else if (tinted_) {
      ForEach(from, to, count, [*this](Pixels a, Pixels b) { return quad::Over(Tinted(a), b); });
    } else {
      ForEach(from, to, count, [](Pixels a, Pixels b) { return quad::Over(a, b); });
    }
  }

 private:
  Pixels Tinted(Pixels pixels) const { return quad::Scale(pixels, redBlue_, alphaGreen_); }

  static void ForEach(const std::uint32_t* from, std::uint32_t* to, int count, auto blend) {
    int x = 0;
    for (; x + quad::kCount <= count; x += quad::kCount) {
      quad::Store(blend(quad::Load(from + x), quad::Load(to + x)), to + x);
    }
    // The rest goes one pixel at a time, as a whole group would write past the row's end. A count
    // of 10 makes groups at 0 and 4, then pixels 8 and 9.
    for (; x < count; ++x) to[x] = blend(Pixels{from[x]}, Pixels{to[x]})[0];
  }

  bool add_;
  bool tinted_ = false;
  quad::Channels redBlue_{};
  quad::Channels alphaGreen_{};
};

// Works on each lane apart. A NaN fails the first test and becomes `least`, which keeps Position
// within the bitmap when a drawn size of 0 makes the scale infinite.
Floats Clamp(Floats values, float least, float most) {
  values = values > least ? values : least;
  return values < most ? values : most;
}

Floats Abs(Floats values) { return Floats(Ints(values) & 0x7FFFFFFF); }

// Reads a turned or stretched bitmap along the target's rows, with smooth edges.
class Sampler {
 public:
  explicit Sampler(const Stamp& stamp)
      : bitmap_(*stamp.bitmap), center_(stamp.at.center), reach_(stamp.at.size / 2.0F + 0.5F) {
    const float angle = glm::radians(stamp.at.angle);
    step_ = {std::cos(angle), -std::sin(angle)};
    // Positions are measured from the centre, so a negative scale mirrors the bitmap in place.
    scale_ = bitmap_.size() / stamp.at.size * Vec2(stamp.flipX ? -1 : 1, stamp.flipY ? -1 : 1);
    thickness_ = glm::min(stamp.at.size, 1.0F);
  }

  // Narrows [left, right) to the pixels of row y that the rectangle touches.
  void Narrow(int y, int& left, int& right) const {
    const Vec2 start = Local(0, y);
    auto from = static_cast<float>(left);
    auto to = static_cast<float>(right);
    for (int axis = 0; axis < 2; ++axis) {
      // A row almost parallel to these edges has no useful crossing to divide for. The range stays
      // as it is, and SampleRow gives the pixels outside no cover.
      if (std::abs(step_[axis]) < 1e-4F) continue;
      const float middle = -start[axis] / step_[axis];
      const float half = reach_[axis] / std::abs(step_[axis]);
      // Clamping to the range so far keeps from <= to, so a miss gives an empty row. Unturned, 10
      // wide and centred on 20, middle is 19.5 and half is 5.5: pixels 14 to 25, of which the
      // outer two get no cover.
      from = std::clamp(middle - half, from, to);
      to = std::clamp(middle + half + 1, from, to);
    }
    left = static_cast<int>(from);
    right = static_cast<int>(to);
  }

  // Writes up to three pixels more than asked for.
  void SampleRow(int left, int y, int count, std::uint32_t* out) const {
    const Vec2 start = Local(left, y);
    Floats along{0, 1, 2, 3};
    for (int i = 0; i < count; i += quad::kCount, along += quad::kCount) {
      const Floats u = start.x + along * step_.x;
      const Floats v = start.y + along * step_.y;
      // The cover along each axis, multiplied. With a width of 10 the reach is 5.5, so a pixel
      // centred 4.5 from the middle gets 1, at 5 it gets 0.5 and at 5.5 nothing.
      const Floats inside =
          Clamp(reach_.x - Abs(u), 0, thickness_.x) * Clamp(reach_.y - Abs(v), 0, thickness_.y);
      const auto share = quad::Spread(Pixels(__builtin_convertvector(inside * 256 + 0.5F, Ints)));
      quad::Store(quad::Scale(Interpolate(u, v), share, share), out + i);
    }
  }

 private:
  // The centre of a target pixel, along the rectangle's own axes and from its centre.
  Vec2 Local(int x, int y) const {
    const Vec2 offset = Vec2(x, y) + 0.5F - center_;
    return offset.x * step_ + offset.y * Vec2(-step_.y, step_.x);
  }

  // The position in the bitmap, in 256ths of a pixel.
  static Ints Position(Floats local, float scale, int pixels) {
    const auto last = static_cast<float>(pixels - 1);
    // Beyond the outermost pixel centres the edge pixel repeats. In 4 pixels the middle is at 1.5,
    // which becomes 384: pixel 1, with a weight of 128 for the next one.
    return __builtin_convertvector(Clamp(local * scale + last / 2, 0, last) * 256 + 0.5F, Ints);
  }

  Pixels Interpolate(Floats u, Floats v) const {
    const Ints x = Position(u, scale_.x, bitmap_.width);
    const Ints y = Position(v, scale_.y, bitmap_.height);
    // A neighbour of no weight is not read: it may lie outside the bitmap.
    const Ints right = ((x & 0xFF) != 0) & 1;
    // A true comparison sets every bit of its lane, so this is a whole row or nothing.
    const Ints down = ((y & 0xFF) != 0) & bitmap_.width;
    const Ints first = (y >> 8) * bitmap_.width + (x >> 8);
    const auto fetch = [pixels = bitmap_.pixels.data()](Ints at) {
      return Pixels{pixels[at[0]], pixels[at[1]], pixels[at[2]], pixels[at[3]]};
    };
    const quad::Channels across = quad::Spread(Pixels(x & 0xFF));
    return quad::Mix(quad::Mix(fetch(first), fetch(first + right), across),
                     quad::Mix(fetch(first + down), fetch(first + down + right), across),
                     quad::Spread(Pixels(y & 0xFF)));
  }

  const Bitmap& bitmap_;
  Vec2 center_;
  Vec2 reach_;      // from the centre to where the smoothed edge has faded out
  Vec2 step_;       // one target pixel to the right, along the rectangle's axes
  Vec2 scale_;      // bitmap pixels to a target pixel
  Vec2 thickness_;  // the most of a pixel that the rectangle can cover
};

}  // namespace

Box BoundsOf(const platform::Placement& at) {
  Vec2 half = at.size / 2.0F;
  if (at.angle != 0) {
    const float cos = std::abs(std::cos(glm::radians(at.angle)));
    const float sin = std::abs(std::sin(glm::radians(at.angle)));
    // A 100 by 20 rectangle turned by 90 degrees gets half sides of 10 and 50.
    half = {half.x * cos + half.y * sin, half.x * sin + half.y * cos};
  }
  return {at.center - half, at.center + half};
}

void SoftwareCanvas::Clear(Color color) { Fill(color, {{0, 0}, target_.size()}); }

void SoftwareCanvas::Fill(Color color, const Box& area) {
  samples_.assign(static_cast<int>(area.size().x), PremultipliedPixel(color));
  for (int y = static_cast<int>(area.min.y); y < static_cast<int>(area.max.y); ++y) {
    std::ranges::copy(samples_, target_.row(y) + static_cast<int>(area.min.x));
  }
}

void SoftwareCanvas::Draw(const Stamp& stamp, const Box& clip) {
  const Bitmap& bitmap = *stamp.bitmap;
  const Box bounds = BoundsOf(stamp.at);
  const Vec2 min = glm::max(glm::max(glm::floor(bounds.min), clip.min), Vec2(0));
  const Vec2 max = glm::min(glm::min(glm::ceil(bounds.max), clip.max), target_.size());
  if (bitmap.pixels.empty() || !(min.x < max.x && min.y < max.y)) return;
  const int left = static_cast<int>(min.x);
  const int right = static_cast<int>(max.x);
  const int top = static_cast<int>(min.y);
  const int bottom = static_cast<int>(max.y);
  // SampleRow writes whole groups, so a full row can run up to three pixels over.
  samples_.resize(target_.width + quad::kCount);
  const Blender blender(stamp);

  const bool onPixels = stamp.at.angle == 0 && bounds.min == glm::floor(bounds.min) &&
                        bounds.max == glm::floor(bounds.max);
  if (onPixels && bitmap.pixels.size() == 1) {
    std::ranges::fill(samples_, bitmap.pixels.front());
    for (int y = top; y < bottom; ++y) {
      blender.BlendRow(samples_.data(), target_.row(y) + left, right - left);
    }
  } else if (onPixels && bounds.size() == bitmap.size() && !stamp.flipX && !stamp.flipY) {
    // What the clip or the target's edge cuts off: a bitmap placed at -30 starts from its column
    // 30.
    const int skipX = static_cast<int>(min.x - bounds.min.x);
    const int skipY = static_cast<int>(min.y - bounds.min.y);
    for (int y = top; y < bottom; ++y) {
      blender.BlendRow(bitmap.row(skipY + y - top) + skipX, target_.row(y) + left, right - left);
    }
  } else {
    const Sampler sampler(stamp);
    for (int y = top; y < bottom; ++y) {
      int from = left;
      int to = right;
      sampler.Narrow(y, from, to);
      sampler.SampleRow(from, y, to - from, samples_.data());
      blender.BlendRow(samples_.data(), target_.row(y) + from, to - from);
    }
  }
}

}  // namespace lollimar::desktop
