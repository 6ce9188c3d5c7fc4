/*
 * Keeps bitmaps by key and size, and discards those unused for longest once they exceed a budget.
 * Lookups stamp the rendition they return with the current frame, and EndFrame goes by these
 * stamps and then advances the frame. Of must be called in each frame before a key's renditions
 * are used, because it brings their frame number and their record of sizes up to date.
 */
#include "desktop/sdl/rendition_cache.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <glm/common.hpp>

namespace lollimar::desktop {
namespace {

constexpr float kSameSizePixels = 0.01F;
// Stretched further than this a bitmap looks soft; squeezed further, it sparkles.
constexpr float kMaxStretch = 1.15F;
constexpr float kMaxSqueeze = 1.9F;
constexpr std::int64_t kMaxIdleFrames = 1800;

bool Same(Vec2 a, Vec2 b) {
  return std::abs(a.x - b.x) < kSameSizePixels && std::abs(a.y - b.y) < kSameSizePixels;
}

bool Holds(const std::vector<Vec2>& sizes, Vec2 size) {
  return std::ranges::any_of(sizes, [size](Vec2 other) { return Same(size, other); });
}

}  // namespace

bool Renditions::IsBeingScaled(Vec2 size) {
  if (!Holds(sizes_, size)) sizes_.push_back(size);
  // A size counts as animated when the last frame had sizes but not this one. A picture shown
  // steadily at two sizes is therefore not being scaled, nor is one that has just appeared.
  return !sizesInLastFrame_.empty() && !Holds(sizesInLastFrame_, size);
}

const Rendition* Renditions::Exact(Vec2 size) {
  for (Rendition& rendition : all_) {
    if (!Same(rendition.size, size)) continue;
    rendition.usedInFrame = frame_;
    return &rendition;
  }
  return nullptr;
}

const Rendition* Renditions::Near(Vec2 size, Vec2 sourceSize) {
  // At a size of 100 with a source of 400, renditions from about 87 to 191 will do. With a source
  // of 50 the lower bound drops to about 43, because a larger rendition would hold no more detail.
  const Vec2 least = glm::min(size, sourceSize) / kMaxStretch;
  const Vec2 most = size * kMaxSqueeze + 1.0F;
  Rendition* best = nullptr;
  const auto distance = [size](const Rendition& rendition) {
    return std::abs(rendition.size.x - size.x) + std::abs(rendition.size.y - size.y);
  };
  for (Rendition& rendition : all_) {
    if (glm::clamp(rendition.size, least, most) != rendition.size) continue;
    if (best == nullptr || distance(rendition) < distance(*best)) best = &rendition;
  }
  if (best != nullptr) best->usedInFrame = frame_;
  return best;
}

// Goes through Exact so that the rendition is marked as used.
const Rendition* Renditions::Latest() { return all_.empty() ? nullptr : Exact(all_.back().size); }

const Rendition* Renditions::Add(Rendition rendition) {
  rendition.usedInFrame = frame_;
  // The pointer is valid until the next Add, which may move the whole vector.
  return &all_.emplace_back(std::move(rendition));
}

Renditions& RenditionCache::Of(const std::string& key) {
  Renditions& renditions = byKey_[key];
  if (renditions.frame_ != frame_) {
    // After a frame without this key the noted sizes are out of date. Clearing them before the
    // swap leaves the last frame's list empty, so the picture counts as new.
    if (renditions.frame_ != frame_ - 1) renditions.sizes_.clear();
    std::swap(renditions.sizes_, renditions.sizesInLastFrame_);
    renditions.sizes_.clear();
    renditions.frame_ = frame_;
  }
  return renditions;
}

void RenditionCache::EndFrame(std::size_t budgetBytes) {
  std::vector<std::pair<std::int64_t, std::size_t>> uses;
  for (const auto& [key, renditions] : byKey_) {
    const std::size_t held = renditions.picture_ ? renditions.picture_->rgba.size() : 0;
    for (const Rendition& rendition : renditions.all_) {
      uses.emplace_back(rendition.usedInFrame, rendition.bitmap->bytes() + held);
    }
  }
  std::ranges::sort(uses, std::greater());

  std::int64_t oldestKept = frame_ - kMaxIdleFrames;
  std::size_t total = 0;
  for (const auto& [frame, bytes] : uses) {
    total += bytes;
    if (total <= budgetBytes) continue;
    // The whole frame in which the budget ran out is dropped. With a budget of 10 and uses of 6, 3
    // and 4 bytes in frames 2000, 1999 and 1998, the total reaches 13 at 1998, so 1999 is the
    // oldest kept. The upper limit spares what the current frame used, even over budget.
    oldestKept = std::clamp(frame + 1, oldestKept, frame_);
    break;
  }

  for (auto& [key, renditions] : byKey_) {
    std::erase_if(renditions.all_, [&](const Rendition& r) { return r.usedInFrame < oldestKept; });
  }
  // References obtained from Of must not be held beyond this point, as their entries may be gone.
  std::erase_if(byKey_, [](const auto& entry) { return entry.second.all_.empty(); });
  ++frame_;
}

}  // namespace lollimar::desktop
