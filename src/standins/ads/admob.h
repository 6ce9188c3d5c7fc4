// Stands in for the AdMob SDK. It pays for a video only when the player clicks it.
#pragma once

#include "platform/admob.h"
#include "standins/ads/ad_network.h"

namespace lollimar {

class AdMobStandIn : public platform::AdMob, public AdNetworkStandIn {
 public:
  static constexpr std::int64_t kClickValue = 5000;

  bool muted = false;  // as the game last said

  void Initialize(std::function<void()> completed) override;
  void PauseAppWhileAdIsOpenOnIOS() override;
  void SetApplicationMuted(bool on) override { muted = on; }
  void AcceptVungleConsent() override;
  std::shared_ptr<BannerView> CreateBannerView(const std::string& unitId, Size size,
                                               Position position,
                                               std::function<void(bool)> onLoadEnded) override;
  std::shared_ptr<RewardedAd> CreateRewardedAd(const std::string& unitId,
                                               RewardedCallbacks callbacks) override;
  void Poll() override { Deliver(); }

 private:
  class Banner;
  class Video;
};

}  // namespace lollimar
