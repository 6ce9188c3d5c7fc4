/*
 * Passes AdDuplex banners and interstitials on to the Windows-store bridge. The calls that show,
 * hide or lay out an ad name the network but no unit; the unit is given when an ad is initialised
 * or requested. The banner is created once and laid out anew at each Show, while an interstitial
 * is requested again each time, which is why its adapter keeps both identifiers.
 */
#include "ads/adapters/windows_store_adapters.h"

#include "engine/core/log.h"
#include "engine/core/services.h"
#include "events/events_mngr.h"

namespace lollimar {
namespace {

using Bridge = platform::WindowsStoreAds;

constexpr auto kAdDuplex = Bridge::Network::AdDuplex;

Bridge::BannerLayout AtBottomCenter(QBannerAdSize size) {
  return {BannerAdsUtils::GetWidth(size), BannerAdsUtils::GetHeight(size)};
}

}  // namespace

void AdDuplexBannerAds::Initialize(const std::string& appId, const std::string& adUnit,
                                   const SizePosition& sizePosition) {
  Use<Bridge>().InitializeBanner(kAdDuplex, appId, adUnit);
  // The bridge wants a size at creation, so a missing place falls back to _300x50. Show replaces
  // the layout later.
  Use<Bridge>().CreateBanner(
      kAdDuplex, AtBottomCenter(sizePosition ? sizePosition->Size : QBannerAdSize::_300x50));
  Hide();
  initialized_ = true;
}

void AdDuplexBannerAds::Show(const BannerAdSizePosition& sizePosition) {
  Bridge::BannerLayout layout = AtBottomCenter(sizePosition.Size);
  // The helper sets only width and height from the size, so both placements are filled in here
  // before the bridge gets the layout.
  layout.vertical = BannerAdsUtils::ToWSAAdVerticalPlacement(sizePosition.VerticalPosition);
  layout.horizontal = BannerAdsUtils::ToWSAAdHorizontalPlacement(sizePosition.HorizontalPosition);
  Use<Bridge>().ReconfigureBanner(kAdDuplex, layout);
  Use<Bridge>().SetBannerVisible(kAdDuplex, true);
}

void AdDuplexBannerAds::Hide() { Use<Bridge>().SetBannerVisible(kAdDuplex, false); }

void InterstitialAdDuplex::PrepareBridge(const std::string& appId, const std::string& adUnit) {
  Use<Bridge>().InitializeInterstitial(kAdDuplex, appId, adUnit);
  Use<Bridge>().RequestInterstitial(kAdDuplex, Bridge::Variant::Display, appId, adUnit);
  Use<Bridge>().HideInterstitial(kAdDuplex);
}

void InterstitialAdDuplex::Initialize(const std::string& appId, const std::string& adUnit) {
  // Both identifiers are checked before the bridge is touched, so a blank one throws and leaves
  // the adapter uninitialised.
  Required(appId, "appId should not be null or empty!");
  _adUnit = Required(adUnit, "adUnit should not be null or empty!");
  _appId = appId;
  PrepareBridge(appId, adUnit);
  initialized_ = true;
  EventsMngr::SendInterstitialAdInitialized(true, QAdsProvider::AdDuplex);
}

void InterstitialAdDuplex::Show() {
  if (!initialized_) return Log::Warning("Unable to show the interstitial Ad!!!");
  // A new request precedes each showing, using the identifiers saved by Initialize.
  Use<Bridge>().RequestInterstitial(kAdDuplex, Bridge::Variant::Display, _appId, _adUnit);
  Use<Bridge>().ShowInterstitial(kAdDuplex);
}

void InterstitialAdDuplex::Hide() {
  if (initialized_) Use<Bridge>().HideInterstitial(kAdDuplex);
}

void WinBannerAd::InitializeAd(const BannerAdUnit& unit) {
  if (unit.AdsProvider != QAdsProvider::AdDuplex) return;
  Use<Bridge>().InitializeBanner(kAdDuplex, unit.AppId, unit.AdUnitID);
}

void WinBannerAd::InitializeAds(const std::vector<BannerAdUnit>& units) {
  for (const BannerAdUnit& unit : units) InitializeAd(unit);
}

}  // namespace lollimar
