#include "shell/screens/resizers.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/services/screen.h"
#include "engine/ui/rect.h"
#include "events/events_mngr.h"
#include "shell/device/xaqobject.h"
#include "shell/layout/banner_room.h"
#include "shell/screens/ui_assistant.h"

namespace lollimar {
namespace {

// Moves a centred frame up, and shortens it, no more than it has to.
void KeepAboveBanner(Rect& frame, const Rect& canvas, float bannerPixels) {
  const float height = canvas.size().y;
  const float banner = bannerPixels / Screen::Size().y * height;
  frame.sizeDelta.y = std::min(frame.sizeDelta.y, height - banner);
  frame.anchoredPosition.y = std::max(0.0F, banner - (height - frame.sizeDelta.y) / 2);
}

}  // namespace

void UICanvasRresizer::OnUpdate() {
  const Vec2 size = Screen::Size();
  if (std::exchange(screenSize_, size) == size) return;
  auto& canvas = object().Require<Canvas>();
  canvas.matchWidthOrHeight = size.x > size.y ? 1 : 0.5F;
  canvas.Fit();
}

// A desktop window can change shape while the popup is open, and a banner can be asked for where
// the page has none of its own: sharing a screenshot brings one. A popup that is closing, as the
// next page asks for its banner, leaves from where it stood.
void PopupResizer::OnCreate() {
  UIAssistant::onScreenResize.Subscribe(this, [this] {
    if (live()) Resize();
  });
  EventsMngr::OnShowBannerAds.Subscribe(this, [this](bool show) {
    bannerAsked_ = show;
    if (show && live() && OnPageShown()) Resize();
  });
}

const std::string& PopupResizer::Page() const {
  return page.empty() && UIAssistant::main ? UIAssistant::main->GetCurrentPage() : page;
}

bool PopupResizer::OnPageShown() const {
  return UIAssistant::main && Page() == UIAssistant::main->GetCurrentPage();
}

bool PopupResizer::KeepsRoom() const {
  // On phones and tablets nearly every popup page has a banner, and popups that follow one another
  // stand alike. A desktop has banners on few pages.
  return !XAQOBJECT::IsDesktop() || (bannerAsked_ && OnPageShown()) ||
         UIAssistant::BannerBelongsOn(Page());
}

void PopupResizer::Resize() {
  if (!rootCanvas) return Log::Error("You must assign a the rootCanvas!");
  const Vec2 canvas = rootCanvas->size();
  const bool portrait =
      canvas.y > canvas.x || XAQOBJECT::currentDeviceOrientation() == QDeviceOrientation::Square;
  const auto share = [](int percentage, double side, int largest) {
    return std::min(FloorToInt(percentage * side / 100), largest);
  };
  object().rect()->sizeDelta = {
      share(portrait ? PortraitWidthPercentage : LandscapeWidthPercentage, canvas.x, maxWidth),
      share(portrait ? PortraitHightPercentage : LandscapeHightPercentage, canvas.y, maxHeight)};
  KeepAboveBanner(*object().rect(), *rootCanvas, KeepsRoom() ? BannerRoom::HeightPixels() : 0);

  if (Rect* list = ScrollViewRectTransform) {
    const float top = Screen::Height() > Screen::Width() ? 5 : 0;
    list->SetOffsets(list->offsetMin(), {list->offsetMax().x, top});
  }
}

}  // namespace lollimar
