/*
 * Turns the bridge's banner layout into a place on the screen, and decides whether an ad may show.
 */
#include "standins/ads/windows_store_ads.h"

#include <array>

#include "engine/services/screen.h"

namespace lollimar {

void WindowsStoreAdsStandIn::ReconfigureBanner(Network /*network*/, const BannerLayout& layout) {
  // Indexed by the enum's value: horizontal 2 with vertical 0 gives (0.5, 1), the middle of the
  // top edge.
  constexpr std::array kLeftRightCenter{0.0F, 1.0F, 0.5F};
  constexpr std::array kTopBottomCenter{1.0F, 0.0F, 0.5F};
  bannerPlace_ = {{layout.width, layout.height},
                  {kLeftRightCenter.at(static_cast<std::size_t>(layout.horizontal)),
                   kTopBottomCenter.at(static_cast<std::size_t>(layout.vertical))}};
}

bool WindowsStoreAdsStandIn::Serves(Network network) const {
  using enum platform::RuntimePlatform;
  return network == Network::AdDuplex && showing == Outcome::Succeed &&
         (RunsOn(WSAPlayerX86) || RunsOn(WSAPlayerX64) || RunsOn(WSAPlayerARM));
}

}  // namespace lollimar
