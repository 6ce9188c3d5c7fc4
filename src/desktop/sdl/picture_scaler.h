// Reads pictures' pixels when they are first needed and scales them, whole or nine-sliced.
#pragma once

#include <filesystem>
#include <future>
#include <string>
#include <unordered_map>

#include "desktop/sdl/rendition_cache.h"

namespace lollimar::desktop {

// Tells pictures apart in the cache.
std::string CacheKey(const platform::Picture& picture);

class PictureScaler {
 public:
  struct Traits {
    Vec2 sourceSize{0, 0};  // zero when the picture cannot be read
    // Painted up to its edges, so that it must meet its neighbours without a gap or an overlap.
    bool tile = true;
    // A small copy, of art that takes longer than a frame to read; otherwise null.
    platform::PicturePtr preview;
  };

  PictureScaler(std::filesystem::path artFolder, RenditionCache& cache)
      : artFolder_(std::move(artFolder)), cache_(cache) {}

  Traits TraitsOf(const platform::PicturePtr& picture);
  // With a slice scale above 0 the borders take that many pixels to a unit.
  Bitmap Scale(const platform::PicturePtr& picture, Vec2 pixels, Vec2 sliceScale);
  // The same on a thread of its own. Gives an empty bitmap when the picture cannot be read.
  std::future<Bitmap> ScaleInBackground(const platform::PicturePtr& picture, Vec2 pixels) const;
  // The picture's own pixels; null when they cannot be read.
  BitmapPtr Source(const platform::PicturePtr& picture);

 private:
  std::filesystem::path artFolder_;
  RenditionCache& cache_;
  std::unordered_map<std::string, Traits> artTraits_;
};

}  // namespace lollimar::desktop
