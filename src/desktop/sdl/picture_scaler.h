// Reads pictures' pixels when they are first needed and scales them, whole or nine-sliced.
#pragma once

#include <filesystem>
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
  };

  PictureScaler(std::filesystem::path artFolder, RenditionCache& cache)
      : artFolder_(std::move(artFolder)), cache_(cache) {}

  Traits TraitsOf(const platform::PicturePtr& picture);
  // With a slice scale above 0 the borders take that many pixels to a unit.
  Bitmap Scale(const platform::PicturePtr& picture, Vec2 pixels, Vec2 sliceScale);
  void EndFrame() { oversized_ = {}; }

 private:
  BitmapPtr Source(const platform::PicturePtr& picture);

  std::filesystem::path artFolder_;
  RenditionCache& cache_;
  std::unordered_map<std::string, Traits> artTraits_;
  // The latest source that was too large for the cache.
  std::pair<platform::PicturePtr, BitmapPtr> oversized_;
};

}  // namespace lollimar::desktop
