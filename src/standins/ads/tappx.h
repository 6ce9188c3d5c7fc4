// Stands in for the Tappx manager, which never answers: it shows its ad or it does not.
#pragma once

#include "platform/tappx.h"
#include "standins/ads/ad_network.h"
#include "standins/ads/banner.h"

namespace lollimar {

class TappxStandIn : public platform::Tappx, public AdNetworkStandIn {
 public:
  void Show(Position position, bool mediumRectangle) override {
    banner_.SetVisible(showing == Outcome::Succeed,
                       {mediumRectangle ? BannerPlace::kMediumRectangle : Vec2(0, 0),
                        position == Position::Top ? Anchor::kTop : Anchor::kBottom});
  }
  void Hide() override { banner_.SetVisible(false); }

 private:
  StandInBanner banner_{"Tappx"};
};

}  // namespace lollimar
