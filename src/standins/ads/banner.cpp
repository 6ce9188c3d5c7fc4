#include "standins/ads/banner.h"

#include <fmt/core.h>

#include "engine/core/scene.h"
#include "engine/services/localization.h"
#include "engine/services/screen.h"
#include "standins/ads/ad_parts.h"

namespace lollimar {
namespace {

using namespace ad_parts;

constexpr Vec2 kLeaderboardPixels{728, 90};
constexpr float kNarrowHeightPixels = 50;
constexpr float kEdgePixels = 2;
// A strip's contents keep to this shape, in the middle, however wide it is.
constexpr float kStripAspect = 6;

// Switching the object off first takes it from view whether or not Destroy acts at once.
void Remove(Object& object) {
  object.SetActive(false);
  object.Destroy();
}

// On a 728 by 90 strip the middle is 540 wide, since 90 * 6 is less than 728.
void FillStrip(Object& inside, Vec2 size, const std::string& details) {
  Object& middle = Part(inside, "Middle");
  middle.rect()->Place({0, 0}, {std::min(size.x, size.y * kStripAspect), size.y});
  AddShowpiece(middle, {{0.03F, 0.12F}, {0.18F, 0.88F}});
  Caption(middle, Translate("StandInAd/Banner"), {{0.2F, 0.4F}, {0.97F, 0.94F}}, size.y * 0.34F);
  Caption(middle, details, {{0.2F, 0.08F}, {0.97F, 0.44F}}, size.y * 0.22F, kGold);
}

void FillRectangle(Object& inside, const std::string& details) {
  AddShowpiece(inside, {{0.28F, 0.4F}, {0.72F, 0.9F}});
  Caption(inside, Translate("StandInAd/Banner"), {{0.05F, 0.19F}, {0.95F, 0.36F}}, 23);
  Caption(inside, details, {{0.05F, 0.07F}, {0.95F, 0.19F}}, 15, kGold);
}

}  // namespace

BannerCanvas::BannerCanvas(std::string network, BannerPlace place)
    : network_(std::move(network)), place_(place) {
  depth = kBannerDepth;
}

Vec2 BannerCanvas::PixelSize() const {
  // A size of zero follows the screen: 1080 pixels across gives 1080 by 90, and 720 gives 720 by
  // 50.
  if (place_.size != Vec2(0, 0)) return place_.size;
  const float width = Screen::Size().x;
  return {width, width >= kLeaderboardPixels.x ? kLeaderboardPixels.y : kNarrowHeightPixels};
}

Box BannerCanvas::ScreenBox() const { return face_->rect()->WorldBox(); }

void BannerCanvas::Fit() {
  referenceSize = Screen::Size();
  Canvas::Fit();
  // Fit may run again and again, so a face of the right size is kept.
  if (face_ && face_->rect()->size() == PixelSize()) return;
  if (face_) Remove(*face_);
  face_ = Part(object(), "Banner");
  Build(*face_);
}

void BannerCanvas::Build(Object& face) const {
  const Vec2 size = PixelSize();
  // The pivot equals the anchor, so the face lies flush with its edge and inside the screen.
  face.rect()->Place({0, 0}, size, place_.anchor).pivot = place_.anchor;
  Object& inside = Paint(Part(Paint(face, kMist), "Inside"), kNavy);
  inside.rect()->sizeDelta = Vec2(-2 * kEdgePixels);
  inside.rect()->clipsChildren = true;

  const std::string details = fmt::format("{}  {} x {}", network_, size.x, size.y);
  // 320 by 50 is a strip, as 320 exceeds 100; 300 by 250 is not, as 300 is below 500.
  if (size.x > 2 * size.y) {
    FillStrip(inside, size, details);
  } else {
    FillRectangle(inside, details);
  }
}

void StandInBanner::SetVisible(bool visible, const BannerPlace& place) {
  // Asking again for the same place keeps the banner on show; another place removes it and builds
  // a new one.
  if (shown_ && visible && shown_->place() == place) return;
  if (shown_) Remove(std::exchange(shown_, nullptr)->object());
  if (!visible) return;
  Object& object = Scene::Current().NewObject("StandInBanner");
  object.Add<Rect>();
  shown_ = object.Add<BannerCanvas>(network_, place);
}

}  // namespace lollimar
