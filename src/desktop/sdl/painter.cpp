#include "desktop/sdl/painter.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/trigonometric.hpp>

#include "desktop/sdl/picture_codec.h"
#include "desktop/sdl/software_canvas.h"
#include "desktop/sdl/text_bitmap.h"
#include "engine/core/log.h"

namespace lollimar::desktop {
namespace {

using platform::DrawPicture;
using platform::DrawText;
using platform::Placement;

constexpr std::size_t kCacheBaseBytes = 8 << 20;
constexpr float kCacheBytesPerFramePixel = 16;
constexpr float kMaxRenditionSide = 8192;
constexpr float kMaxRenditionPixels = 16e6F;
// Made a little large, a rendition serves a size that is growing or shrinking for longer.
constexpr float kScalingHeadroom = 1.25F;
// A moving tile spans now n, now n + 1 pixels. Above this area it is too costly to render for both.
constexpr float kLargeTilePixels = 256 * 256;
// Layouts often land on half pixels, where the least rounding error would flip the result.
constexpr float kRoundingBias = 0.013F;

Vec2 Round(Vec2 value) { return glm::floor(value + 0.5F + kRoundingBias); }

bool Shows(const Placement& at, const Box& clip, float margin = 0) {
  constexpr float kAbsurdPixels = 1e6F;
  const Box bounds = BoundsOf(at);
  const Vec2 overlap = Intersection({bounds.min - margin, bounds.max + margin}, clip).size();
  return std::isfinite(at.center.x + at.center.y + at.angle) && at.size.x > 0 && at.size.y > 0 &&
         at.size.x + at.size.y < kAbsurdPixels && overlap.x > 0 && overlap.y > 0;
}

// Puts the sides of a rectangle that is not slanted on whole pixels. By its edges, it still meets
// its neighbours exactly; otherwise it keeps one size wherever it moves.
Placement OnPixels(const Placement& at, bool byEdges) {
  constexpr float kSlantDegrees = 0.001F;
  const float quarterTurns = std::round(at.angle / 90);
  if (std::abs(at.angle - quarterTurns * 90) > kSlantDegrees) return at;
  const bool sideways = std::fmod(quarterTurns, 2.0F) != 0;
  const auto turned = [sideways](Vec2 size) { return sideways ? Vec2(size.y, size.x) : size; };

  const Vec2 half = turned(at.size) / 2.0F;
  const Vec2 size = glm::max(
      byEdges ? Round(at.center + half) - Round(at.center - half) : Round(half * 2.0F), 1.0F);
  const Vec2 corner = Round(at.center - (byEdges ? half : size / 2.0F));
  return {corner + size / 2.0F, turned(size), std::fmod(quarterTurns, 4.0F) * 90};
}

Vec2 WithinLimits(Vec2 size) {
  return size / std::max({1.0F, size.x / kMaxRenditionSide, size.y / kMaxRenditionSide,
                          std::sqrt(size.x * size.y / kMaxRenditionPixels)});
}

Vec2 WholePixels(Vec2 size) { return glm::max(Round(WithinLimits(size)), 1.0F); }

Vec2 Turned(Vec2 offset, float degrees) {
  const float cos = std::cos(glm::radians(degrees));
  const float sin = std::sin(glm::radians(degrees));
  return {offset.x * cos - offset.y * sin, offset.x * sin + offset.y * cos};
}

std::string KeyOf(const DrawPicture& shape) {
  if (shape.sliceScale <= 0) return CacheKey(*shape.picture);
  const Vec2 units = Round(shape.at.size / shape.sliceScale);
  return fmt::format("{} {}x{}", CacheKey(*shape.picture), units.x, units.y);
}

std::string KeyOf(const DrawText& text) {
  const auto fill = text.ramp.value_or(platform::ColorRamp{text.color, text.color});
  return fmt::format("text {:.1f} {:.1f} {} {} {} {} {:x} {:x} {} {:x} {} {}", text.box.x,
                     text.box.y, text.fontSize, static_cast<int>(text.weight),
                     static_cast<int>(text.align), text.wrap, PremultipliedPixel(fill.from),
                     PremultipliedPixel(fill.to), fill.horizontal, PremultipliedPixel(text.outline),
                     text.outlineWidth, text.text);
}

}  // namespace

bool Painter::Paint(const platform::DrawList& frame, Canvas& canvas) {
  CollectPending();
  Pass pass{.canvas = canvas, .mayStretch = true};
  PaintAll(frame, pass);
  return !pass.stretched;
}

platform::PicturePtr Painter::Capture(const platform::DrawList& frame) {
  const Vec2 size = glm::max(frame.size, 1.0F);
  Bitmap bitmap(static_cast<int>(size.x), static_cast<int>(size.y));
  SoftwareCanvas canvas(bitmap);
  Pass pass{.canvas = canvas};
  PaintAll(frame, pass);
  return ToPicture(bitmap);
}

void Painter::PaintAll(const platform::DrawList& frame, Pass& pass) {
  pass.canvas.Clear(frame.background);
  for (const platform::DrawCommand& command : frame.commands) {
    Box clip{{0, 0}, frame.size};
    if (command.clip) {
      clip = Intersection(clip, {Round(command.clip->min), Round(command.clip->max)});
    }
    std::visit([&](const auto& shape) { PaintShape(shape, clip, pass); }, command.shape);
  }
  cache_.EndFrame(kCacheBaseBytes +
                  static_cast<std::size_t>(frame.size.x * frame.size.y * kCacheBytesPerFramePixel));
}

void Painter::PaintShape(const DrawPicture& shape, Box clip, Pass& pass) {
  Stamp stamp{white_, shape.at, shape.color, shape.blend, shape.flipX, shape.flipY};
  if (shape.sliceScale > 0) stamp.at.angle = 0;
  if (!(shape.color.a > 0) || !Shows(stamp.at, clip)) return;
  if (!shape.picture) {
    stamp.at = OnPixels(stamp.at, true);
    pass.canvas.Draw(stamp, clip);
    return;
  }

  const PictureScaler::Traits traits = scaler_.TraitsOf(shape.picture);
  if (traits.sourceSize.x <= 0) return;
  Renditions& renditions = cache_.Of(KeyOf(shape));
  renditions.KeepAlive(shape.picture);
  const auto render = [&](Vec2 pixels) {
    if (traits.preview && pass.mayStretch && shape.sliceScale <= 0) {
      pass.stretched = true;
      Order(shape.picture, pixels);
      if (const Rendition* other = renditions.Latest()) return other->bitmap;
      return scaler_.Source(traits.preview);
    }
    const Vec2 sliceScale = shape.sliceScale * pixels / shape.at.size;
    const auto bitmap = std::make_shared<Bitmap>(scaler_.Scale(shape.picture, pixels, sliceScale));
    return renditions.Add({bitmap, pixels})->bitmap;
  };

  const bool tile = traits.tile && shape.sliceScale <= 0;
  if (renditions.IsBeingScaled(shape.at.size) && pass.mayStretch) {
    pass.stretched = true;
    if (tile) stamp.at = OnPixels(stamp.at, true);
    const Vec2 detail = shape.sliceScale > 0 ? Vec2(INFINITY) : traits.sourceSize;
    const Rendition* near = renditions.Near(WithinLimits(shape.at.size), detail);
    const Vec2 roomy = WholePixels(glm::min(shape.at.size * kScalingHeadroom, detail));
    stamp.bitmap = near != nullptr ? near->bitmap : render(roomy);
  } else {
    stamp.at = OnPixels(stamp.at, tile);
    if (tile && stamp.at.angle == 0 && shape.at.size.x * shape.at.size.y > kLargeTilePixels) {
      // The larger of its two sizes serves for both, with the last row or column cut off.
      const Box bounds = BoundsOf(stamp.at);
      const Vec2 size = glm::max(glm::ceil(shape.at.size - kRoundingBias), stamp.at.size);
      stamp.at = {bounds.min + size / 2.0F, size};
      clip = Intersection(clip, bounds);
    }
    const Rendition* exact = renditions.Exact(WholePixels(stamp.at.size));
    stamp.bitmap = exact != nullptr ? exact->bitmap : render(WholePixels(stamp.at.size));
  }
  if (stamp.bitmap) pass.canvas.Draw(stamp, clip);
}

// One at a time, for the memory's sake: whatever else is wanted is asked for again next frame.
void Painter::Order(const platform::PicturePtr& picture, Vec2 pixels) {
  if (!pending_) pending_ = {picture, pixels, scaler_.ScaleInBackground(picture, pixels)};
}

void Painter::CollectPending() {
  if (!pending_) return;
  if (pending_->bitmap.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
  const auto bitmap = std::make_shared<Bitmap>(pending_->bitmap.get());
  if (bitmap->pixels.empty()) Log::Error("Cannot read the picture \"{}\"", pending_->picture->name);
  cache_.Of(CacheKey(*pending_->picture)).Add({bitmap, pending_->pixels});
  pending_.reset();
}

void Painter::PaintShape(const DrawText& shape, Box clip, Pass& pass) {
  const bool blank = shape.text.empty() || !(shape.opacity > 0 && shape.fontSize > 0);
  if (blank || !(shape.box.x > 0 && shape.box.y > 0)) return;
  const float overhang = (shape.outlineWidth + shape.fontSize) * shape.at.size.y / shape.box.y;
  if (!Shows(shape.at, clip, overhang)) return;

  Renditions& renditions = cache_.Of(KeyOf(shape));
  const bool stretch = renditions.IsBeingScaled(shape.at.size) && pass.mayStretch;
  pass.stretched |= stretch;
  Vec2 size = WithinLimits(shape.at.size);
  const Rendition* rendition = stretch ? renditions.Near(size, size) : renditions.Exact(size);
  if (rendition == nullptr) {
    if (stretch) size = WithinLimits(size * kScalingHeadroom);
    TextBitmap text = RasteriseText(shape, size, typesetter_);
    rendition =
        renditions.Add({std::make_shared<Bitmap>(std::move(text.bitmap)), size, text.offset});
  }
  if (rendition->bitmap->pixels.empty()) return;

  const Vec2 scale = shape.at.size / rendition->size;
  const Placement at{shape.at.center + Turned(rendition->offset * scale, shape.at.angle),
                     rendition->bitmap->size() * scale, shape.at.angle};
  pass.canvas.Draw(
      {rendition->bitmap, stretch ? at : OnPixels(at, false), kWhite.WithAlpha(shape.opacity)},
      clip);
}

}  // namespace lollimar::desktop
