/*
 * Turns a picture into a bitmap of a requested size by cutting both axes into three bands and
 * resampling them together. Scale takes the pixels from Source, which keeps small ones in the
 * shared cache, while ScaleInBackground reads them afresh on another thread and stays away from
 * the cache. TraitsOf finds out once per piece of art how it has to be treated and remembers the
 * answer.
 */
#include "desktop/sdl/picture_scaler.h"

#include <algorithm>
#include <cmath>

#include "desktop/sdl/picture_codec.h"
#include "engine/core/log.h"

namespace lollimar::desktop {
namespace {

using platform::PicturePtr;

constexpr std::size_t kMaxCachedSourceBytes = 4 << 20;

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
  // The loops look at 2 * (width + height) pixels, corners twice, so this asks for more than half:
  // over 20 of 40 for a 10 by 10 bitmap.
  return painted > bitmap.width + bitmap.height;
}

// The three bands along one axis; the borders are in units.
std::vector<Band> Slices(float before, float after, float units, float sourcePixels, float pixels,
                         float pixelsPerUnit) {
  // With borders of 10 in 100 units, 200 source pixels, 50 target pixels and 1 pixel per unit, the
  // bands are 0-20 to 10 pixels, 20-180 to 30 and 180-200 to 10. Limiting first and last to what
  // is left keeps the middle from becoming negative.
  const int total = static_cast<int>(pixels);
  const int first = std::min(static_cast<int>(std::lround(before * pixelsPerUnit)), total);
  const int last = std::min(static_cast<int>(std::lround(after * pixelsPerUnit)), total - first);
  const float from = before / units * sourcePixels;
  const float to = (units - after) / units * sourcePixels;
  return {{0, from, first}, {from, to, total - first - last}, {to, sourcePixels, last}};
}

Bitmap Scaled(const Bitmap& source, const platform::Picture& picture, Vec2 pixels,
              Vec2 sliceScale) {
  // Without a slice scale the borders are zero, so the outer bands are empty and the middle one
  // stretches the whole picture.
  const Insets border = sliceScale.x > 0 ? picture.border : Insets{};
  // If borders of 30 and 30 meet a target 40 pixels wide at scale 1, the scale is divided by 60 /
  // 40 = 1.5 and they take 20 pixels each.
  const Vec2 borders = Vec2(border.left + border.right, border.top + border.bottom) * sliceScale;
  // Both axes shrink together, which keeps the corners round.
  sliceScale /= std::max({1.0F, borders.x / pixels.x, borders.y / pixels.y});
  const Vec2 units = picture.size;
  const Vec2 from = source.size();
  return Resample(source,
                  Slices(border.left, border.right, units.x, from.x, pixels.x, sliceScale.x),
                  Slices(border.top, border.bottom, units.y, from.y, pixels.y, sliceScale.y));
}

}  // namespace

std::string CacheKey(const platform::Picture& picture) {
  // A run-time picture has no name and goes by its address, which identifies it only as long as it
  // lives. That is why Source keeps such a picture alive along with its cached pixels.
  return picture.name.empty() ? fmt::format("{}", static_cast<const void*>(&picture))
                              : picture.name;
}

PictureScaler::Traits PictureScaler::TraitsOf(const PicturePtr& picture) {
  if (picture->name.empty()) return {picture->size};
  // The entry stays even when reading fails, so unreadable art keeps its zero source size and is
  // not tried again here.
  const auto [entry, added] = artTraits_.try_emplace(picture->name);
  Traits& traits = entry->second;
  if (!added) return traits;

  const platform::Picture preview{picture->name + ".preview", picture->size};
  if (SizeOfArt(preview.name, artFolder_).x > 0) {
    traits.preview = std::make_shared<platform::Picture>(preview);
  }
  // The edges are judged on the preview if there is one, which spares decoding the large art; its
  // real size comes from the file's header.
  if (const BitmapPtr sample = Source(traits.preview ? traits.preview : picture)) {
    traits.sourceSize = SizeOfArt(picture->name, artFolder_);
    traits.tile = ReachesItsEdges(*sample);
  }
  return traits;
}

Bitmap PictureScaler::Scale(const PicturePtr& picture, Vec2 pixels, Vec2 sliceScale) {
  const BitmapPtr source = Source(picture);
  return source ? Scaled(*source, *picture, pixels, sliceScale) : Bitmap();
}

std::future<Bitmap> PictureScaler::ScaleInBackground(const PicturePtr& picture, Vec2 pixels) const {
  // Picture and folder are captured by value, so the task does not depend on this object. The
  // future's destructor waits for the task to end.
  return std::async(std::launch::async, [picture, pixels, folder = artFolder_] {
    const std::optional<Bitmap> source = LoadBitmap(*picture, folder);
    return source ? Scaled(*source, *picture, pixels, {0, 0}) : Bitmap();
  });
}

BitmapPtr PictureScaler::Source(const PicturePtr& picture) {
  // The prefix keeps source pixels apart from entries under the plain key. They are filed under
  // the picture's size in units, which may differ from the bitmap's size in pixels.
  Renditions& kept = cache_.Of("source " + CacheKey(*picture));
  if (const Rendition* source = kept.Exact(picture->size)) return source->bitmap;

  std::optional<Bitmap> loaded = LoadBitmap(*picture, artFolder_);
  if (!loaded) {
    Log::Error("Cannot read the picture \"{}\"", picture->name);
    return nullptr;
  }
  BitmapPtr source = std::make_shared<Bitmap>(std::move(*loaded));
  // Larger sources belong to the caller alone and are read again next time, so that they do not
  // crowd out the renditions.
  if (source->bytes() <= kMaxCachedSourceBytes) {
    kept.KeepAlive(picture);
    kept.Add({source, picture->size});
  }
  return source;
}

}  // namespace lollimar::desktop
