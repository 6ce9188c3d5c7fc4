// AdDuplex ads, through the Windows-store bridge. On other platforms they show nothing.
#pragma once

#include <vector>

#include "ads/adapters/ad_adapter.h"
#include "ads/units/banner_ads_utils.h"

namespace lollimar {

class AdDuplexBannerAds : public IBannerAds {
 public:
  // The banner starts hidden at the bottom centre, and takes its place when it is shown.
  void Initialize(const std::string& appId, const std::string& adUnit,
                  const SizePosition& sizePosition) override;
  void Show(const BannerAdSizePosition& sizePosition) override;
  void Hide() override;
  bool IsAdAvailable(const SizePosition& /*sizePosition*/) override { return initialized_; }
};

class InterstitialAdDuplex : public IInterstitialAds {
 public:
  // Has the bridge fetch an interstitial and keep it hidden.
  static void PrepareBridge(const std::string& appId, const std::string& adUnit);

  void Initialize(const std::string& appId, const std::string& adUnit) override;
  void Show() override;
  void Hide() override;
  bool IsAdAvailable() override { return initialized_; }

 private:
  std::string _appId;
  std::string _adUnit;
};

// The bridge's banners addressed by unit, without an adapter.
namespace WinBannerAd {

// Units of other networks than AdDuplex are passed over.
void InitializeAd(const BannerAdUnit& unit);
void InitializeAds(const std::vector<BannerAdUnit>& units);
// The bridge renews its banners by itself, so these ask nothing of it.
inline void RefreshBannerAd(const BannerAdUnit& /*unit*/) {}
inline void RefreshBannerAds(const std::vector<BannerAdUnit>& /*units*/) {}

using BannerAdsUtils::GetHeight;
using BannerAdsUtils::GetWidth;
using BannerAdsUtils::ToWSAAdVerticalPlacement;
inline constexpr auto ToWWSAAdHorizontalPlacement = BannerAdsUtils::ToWSAAdHorizontalPlacement;

}  // namespace WinBannerAd
}  // namespace lollimar
