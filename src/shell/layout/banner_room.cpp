#include "shell/layout/banner_room.h"

#include <algorithm>

#include "ads/qads_manager.h"
#include "engine/core/object.h"
#include "engine/services/screen.h"
#include "engine/ui/rect.h"
#include "server/srv_manager.h"
#include "shell/device/xaqobject.h"
#include "shell/screens/ui_assistant.h"

namespace lollimar {
namespace {

constexpr Vec2 kWideBannerPixels{728, 90};
constexpr float kNarrowBannerHeightPixels = 50;

// None comes where no unit serves this device, nor where banners are switched off for the rest of
// the run: off in the ad manager (which hears of a change half a second after the server client),
// off at the server client, and this run's one request for the server's word over.
bool BannerCanCome() {
  const QAdsManager* ads = QAdsManager::main;
  if (ads == nullptr || !ads->HasBannerUnits()) return false;
  if (QAdsManager::IsBannerAdsEnabled() || *SrvManager::AllowBannerAds) return true;
  const SrvManager* server = SrvManager::instance.get();
  return server != nullptr && !server->appInfoSettled;
}

}  // namespace

float BannerRoom::HeightPixels() {
  if (!XAQOBJECT::SimplifiedApplicationPlatform() || !BannerCanCome()) return 0;
  return Screen::Size().x >= kWideBannerPixels.x ? kWideBannerPixels.y : kNarrowBannerHeightPixels;
}

void BannerRoom::OnCreate() {
  UIAssistant::onScreenResize.Subscribe(this, &BannerRoom::Refresh);
  if (!pages.empty()) return;
  UIAssistant::onShowPage.Subscribe(this, [this](const std::string& /*page*/) { Refresh(); });
}

void BannerRoom::Refresh() {
  const bool wanted = pages.empty()
                          ? UIAssistant::BannerBelongsOn(UIAssistant::main->GetCurrentPage())
                          : std::ranges::any_of(pages, &UIAssistant::BannerBelongsOn);
  const float lift = wanted ? HeightPixels() / object().GetInParents<Canvas>()->Scale() : 0;
  Rect& rect = object().Require<Rect>();
  rect.SetOffsets(rect.offsetMin() + Vec2(0, lift - lift_), rect.offsetMax());
  lift_ = lift;
}

}  // namespace lollimar
