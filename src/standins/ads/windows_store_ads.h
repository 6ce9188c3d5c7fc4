// Stands in for the ads of the Windows-store bridge. It serves AdDuplex alone, and never answers:
// it shows an ad or it does not.
#pragma once

#include "platform/windows_store_ads.h"
#include "standins/ads/ad_network.h"
#include "standins/ads/banner.h"

namespace lollimar {

class WindowsStoreAdsStandIn : public platform::WindowsStoreAds, public AdNetworkStandIn {
  using Str = const std::string&;

 public:
  // The units that the game has named.
  std::string bannerUnit;
  std::string interstitialUnit;

  void InitializeBanner(Network /*network*/, Str /*appId*/, Str unitId) override {
    bannerUnit = unitId;
  }
  void CreateBanner(Network network, const BannerLayout& layout) override {
    ReconfigureBanner(network, layout);
  }
  void ReconfigureBanner(Network network, const BannerLayout& layout) override;
  void SetBannerVisible(Network network, bool visible) override {
    banner_.SetVisible(visible && Serves(network), bannerPlace_);
  }

  void InitializeInterstitial(Network /*network*/, Str /*appId*/, Str unitId) override {
    interstitialUnit = unitId;
  }
  void RequestInterstitial(Network /*network*/, Variant variant, Str /*appId*/,
                           Str /*unitId*/) override {
    interstitialLoaded_ = variant == Variant::Display && loading == Outcome::Succeed;
  }
  void ShowInterstitial(Network network) override {
    interstitial_.SetVisible(interstitialLoaded_ && Serves(network),
                             {BannerPlace::kMediumRectangle});
  }
  void HideInterstitial(Network /*network*/) override { interstitial_.SetVisible(false); }

 private:
  bool Serves(Network network) const;

  BannerPlace bannerPlace_;
  StandInBanner banner_{"AdDuplex"};
  StandInBanner interstitial_{"AdDuplex"};
  bool interstitialLoaded_ = false;
};

}  // namespace lollimar
