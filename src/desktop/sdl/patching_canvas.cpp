/*
 * Notes a frame's stamps first and paints them afterwards, just where the frame differs from the
 * one before. Clear starts a frame, Draw stores each stamp and folds its hash into the cells it
 * touches, and Finish compares the hashes with the last frame's and repaints the spans that
 * differ. The calls must come in this order. After a Resize to another size a Clear must precede
 * the next Draw, because the list of hashes is empty until then.
 */
#include "desktop/sdl/patching_canvas.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <glm/common.hpp>
#include <glm/ext/vector_int2.hpp>
#include <string_view>
#include <thread>

namespace lollimar::desktop {
namespace {

constexpr int kCellPixels = 32;
// Most frames are done by then, and are spared the cost of starting threads.
constexpr std::chrono::milliseconds kTimeToPaintAlone{3};
constexpr std::size_t kMaxThreads = 4;

int CellsOver(int pixels) { return (pixels + kCellPixels - 1) / kCellPixels; }

// The multiplication makes the result depend on the order of the calls, so two overlapping stamps
// that swap places change the hash of the cells they share.
std::size_t Combined(std::size_t hash, std::size_t next) {
  constexpr std::size_t kOddMultiplier = 0x9E3779B97F4A7C15;
  return (hash ^ hash >> 29 ^ next) * kOddMultiplier;
}

std::size_t HashOf(const Stamp& stamp, const Box& area) {
  const platform::Placement& at = stamp.at;
  // Nine floats have no padding between them, so their bytes can be hashed as one string.
  const std::array place{at.center.x, at.center.y, at.size.x,  at.size.y, at.angle,
                         area.min.x,  area.min.y,  area.max.x, area.max.y};
  std::size_t hash =
      std::hash<std::string_view>()({reinterpret_cast<const char*>(place.data()), sizeof(place)});
  hash = Combined(hash, std::hash<BitmapPtr>()(stamp.bitmap));
  hash = Combined(hash, PremultipliedPixel(stamp.tint));
  for (const bool flag : {stamp.blend == platform::Blend::Add, stamp.flipX, stamp.flipY}) {
    hash = Combined(hash, flag ? 1 : 0);
  }
  return hash;
}

bool IsEmpty(const Box& box) { return !(box.min.x < box.max.x && box.min.y < box.max.y); }

}  // namespace

void PatchingCanvas::Resize(int width, int height) {
  if (width == picture_.width && height == picture_.height) return;
  picture_ = Bitmap(width, height);
  columns_ = CellsOver(width);
  rows_ = CellsOver(height);
  // The next Clear moves this empty list into lastHashes_, where it makes every cell count as
  // changed.
  hashes_.clear();
}

void PatchingCanvas::Clear(Color color) {
  background_ = color;
  std::swap(stamps_, lastStamps_);
  std::swap(hashes_, lastHashes_);
  stamps_.clear();
  hashes_.assign(static_cast<std::size_t>(columns_) * rows_, PremultipliedPixel(color));
}

void PatchingCanvas::Draw(const Stamp& stamp, const Box& clip) {
  const Box bounds = BoundsOf(stamp.at);
  const Box area = Intersection({glm::floor(bounds.min), glm::ceil(bounds.max)},
                                Intersection(clip, {{0, 0}, picture_.size()}));
  if (IsEmpty(area)) return;
  stamps_.push_back({stamp, area});

  const std::size_t hash = HashOf(stamp, area);
  const glm::ivec2 first = glm::ivec2(area.min) / kCellPixels;
  // The far edge of an area is exclusive: one that spans 0 to 32 ends in cell 0, as (32 - 1) / 32
  // = 0.
  const glm::ivec2 last = (glm::ivec2(area.max) - 1) / kCellPixels;
  for (int row = first.y; row <= last.y; ++row) {
    for (int column = first.x; column <= last.x; ++column) {
      std::size_t& cell = hashes_[row * columns_ + column];
      cell = Combined(cell, hash);
    }
  }
}

std::vector<Box> PatchingCanvas::Finish() {
  std::vector<Box> patches = ChangedPatches();
  const auto deadline = std::chrono::steady_clock::now() + kTimeToPaintAlone;
  std::span<const Box> left = patches;
  for (; !left.empty() && std::chrono::steady_clock::now() < deadline; left = left.subspan(1)) {
    Paint(left.front());
  }
  if (!left.empty()) PaintOnSeveralThreads(left);
  return patches;
}

// Patches do not overlap, so the threads share nothing that is written.
void PatchingCanvas::PaintOnSeveralThreads(std::span<const Box> patches) {
  std::atomic<std::size_t> next = 0;
  const auto work = [&] {
    for (std::size_t i = next++; i < patches.size(); i = next++) Paint(patches[i]);
  };
  const std::size_t cores = std::thread::hardware_concurrency();
  // Declared after next and work, so that the threads are joined before what they refer to is
  // destroyed. When the number of cores is unknown and reported as 0, the loop starts no thread
  // and the caller paints alone.
  std::vector<std::jthread> others;
  while (others.size() + 1 < std::min({kMaxThreads, cores, patches.size()})) {
    others.emplace_back(work);
  }
  work();
}

// In each row of cells, from the first that has changed to the last.
std::vector<Box> PatchingCanvas::ChangedPatches() const {
  std::vector<Box> patches;
  for (int row = 0; row < rows_; ++row) {
    const auto unchanged = [&](int column) {
      const int cell = row * columns_ + column;
      return !lastHashes_.empty() && lastHashes_[cell] == hashes_[cell];
    };
    int left = 0;
    int right = columns_;
    while (left < right && unchanged(left)) ++left;
    while (left < right && unchanged(right - 1)) --right;
    if (left == right) continue;
    // The last cells may stick out of the picture: at a width of 100 there are 4 columns, which
    // reach to 128, and the patch is cut back to 100.
    const Vec2 end = Vec2(right, row + 1) * float{kCellPixels};
    patches.push_back({Vec2(left, row) * float{kCellPixels}, glm::min(end, picture_.size())});
  }
  return patches;
}

void PatchingCanvas::Paint(const Box& patch) {
  SoftwareCanvas canvas(picture_);
  canvas.Fill(background_, patch);
  // Stamps are painted in the order they were drawn, each cut to the patch, so later ones cover
  // earlier ones and no thread writes outside its own patch.
  for (const auto& [stamp, area] : stamps_) {
    if (const Box part = Intersection(area, patch); !IsEmpty(part)) canvas.Draw(stamp, part);
  }
}

}  // namespace lollimar::desktop
