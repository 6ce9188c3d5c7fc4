// Bitmaps of pictures and texts at the sizes they are drawn at, kept while they are of use.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "desktop/sdl/bitmap.h"
#include "platform/pictures.h"

namespace lollimar::desktop {

struct Rendition {
  BitmapPtr bitmap;
  Vec2 size{0, 0};    // the drawn size that it was made for
  Vec2 offset{0, 0};  // of the bitmap's centre from the drawn rectangle's
  std::int64_t usedInFrame = 0;
};

// The renditions of one picture or text. A pointer to one lasts until the next is added.
class Renditions {
 public:
  // Notes a size it is drawn at. True when it was drawn in the last frame too, but not at this
  // size.
  bool IsBeingScaled(Vec2 size);

  const Rendition* Exact(Vec2 size);
  // The closest one that looks good stretched to this size. A picture has no more detail to show
  // beyond the size of its source.
  const Rendition* Near(Vec2 size, Vec2 sourceSize);
  const Rendition* Latest();
  const Rendition* Add(Rendition rendition);

  // A run-time picture is known by its address, which must not be reused meanwhile.
  void KeepAlive(const platform::PicturePtr& picture) { picture_ = picture; }

 private:
  friend class RenditionCache;

  std::vector<Rendition> all_;
  std::vector<Vec2> sizes_;
  std::vector<Vec2> sizesInLastFrame_;
  std::int64_t frame_ = 0;
  platform::PicturePtr picture_;
};

class RenditionCache {
 public:
  // The reference lasts until the end of the frame.
  Renditions& Of(const std::string& key);

  // Drops what has long been unused and then, oldest first, whatever exceeds the budget. What this
  // frame used always stays.
  void EndFrame(std::size_t budgetBytes);

 private:
  std::unordered_map<std::string, Renditions> byKey_;
  std::int64_t frame_ = 1;
};

}  // namespace lollimar::desktop
