#include "desktop/sdl/picture_scaler.h"

#include <algorithm>
#include <cmath>

#include "desktop/sdl/picture_codec.h"
#include "engine/core/log.h"

namespace lollimar::desktop {
namespace {

using platform::PicturePtr;

constexpr std::size_t kMaxCachedSourceBytes = 10 << 20;

// Whether most of the pixels along the edges are painted.
bool ReachesItsEdges(const Bitmap& bitmap) {
  constexpr std::uint32_t kFaintAlpha = 16;
  int painted = 0;
  const auto count = [&](int x, int y) { painted += bitmap.row(y)[x] >> 24 > kFaintAlpha ? 1 : 0; };
  for (int x = 0; x < bitmap.width; ++x) {
    count(x, 0);
    count(x, bitmap.height - 1);
  }
  for (int y = 0; y < bitmap.height; ++y) {
    count(0, y);
    count(bitmap.width - 1, y);
  }
  return painted > bitmap.width + bitmap.height;
}

// The three bands along one axis; the borders are in units.
std::vector<Band> Slices(float before, float after, float units, float sourcePixels, float pixels,
                         float pixelsPerUnit) {
  const int total = static_cast<int>(pixels);
  const int first = std::min(static_cast<int>(std::lround(before * pixelsPerUnit)), total);
  const int last = std::min(static_cast<int>(std::lround(after * pixelsPerUnit)), total - first);
  const float from = before / units * sourcePixels;
  const float to = (units - after) / units * sourcePixels;
  return {{0, from, first}, {from, to, total - first - last}, {to, sourcePixels, last}};
}

}  // namespace

std::string CacheKey(const platform::Picture& picture) {
  return picture.name.empty() ? fmt::format("{}", static_cast<const void*>(&picture))
                              : picture.name;
}

PictureScaler::Traits PictureScaler::TraitsOf(const PicturePtr& picture) {
  if (picture->name.empty()) return {picture->size};
  const auto [entry, added] = artTraits_.try_emplace(picture->name);
  if (added) {
    if (const BitmapPtr source = Source(picture)) {
      entry->second = {source->size(), ReachesItsEdges(*source)};
    }
  }
  return entry->second;
}

Bitmap PictureScaler::Scale(const PicturePtr& picture, Vec2 pixels, Vec2 sliceScale) {
  const BitmapPtr source = Source(picture);
  if (!source) return {};
  const Insets border = sliceScale.x > 0 ? picture->border : Insets{};
  const Vec2 borders = Vec2(border.left + border.right, border.top + border.bottom) * sliceScale;
  // Both axes shrink together, which keeps the corners round.
  sliceScale /= std::max({1.0F, borders.x / pixels.x, borders.y / pixels.y});
  const Vec2 units = picture->size;
  const Vec2 from = source->size();
  return Resample(*source,
                  Slices(border.left, border.right, units.x, from.x, pixels.x, sliceScale.x),
                  Slices(border.top, border.bottom, units.y, from.y, pixels.y, sliceScale.y));
}

BitmapPtr PictureScaler::Source(const PicturePtr& picture) {
  if (oversized_.first == picture) return oversized_.second;
  Renditions& kept = cache_.Of("source " + CacheKey(*picture));
  if (const Rendition* source = kept.Exact(picture->size)) return source->bitmap;

  oversized_ = {};
  std::optional<Bitmap> loaded = LoadBitmap(*picture, artFolder_);
  if (!loaded) {
    Log::Error("Cannot read the picture \"{}\"", picture->name);
    return nullptr;
  }
  BitmapPtr source = std::make_shared<Bitmap>(std::move(*loaded));
  if (source->bytes() > kMaxCachedSourceBytes) {
    oversized_ = {picture, source};
  } else {
    kept.KeepAlive(picture);
    kept.Add({source, picture->size});
  }
  return source;
}

}  // namespace lollimar::desktop
