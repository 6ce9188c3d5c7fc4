// The three kinds of ad on the AdMob network.
#pragma once

#include <memory>

#include "ads/adapters/ad_adapter.h"
#include "platform/admob.h"

namespace lollimar {

class AdMobShared {
 public:
  static inline SceneStatic<bool> IsInitialized;
  static inline StaticEvent<> OnInitialized;

  static void SendOnInitialized() { OnInitialized.Send(); }
  static platform::AdMob::Request Request();
  // Starts the SDK, and calls `prepare` once it is up for as long as the adapter is not.
  static void BringUp(AdAdapter& adapter, const std::function<void()>& prepare);
};

class AdMobBanner : public IBannerAds {
 public:
  void Initialize(const std::string& appId, const std::string& adUnit,
                  const SizePosition& sizePosition) override;
  // The banner keeps the size it was made with.
  void Show(const BannerAdSizePosition& sizePosition) override;
  void Hide() override;
  bool IsAdAvailable(const SizePosition& /*sizePosition*/) override { return _isAdLoaded; }

 private:
  void PrepareAds();

  std::shared_ptr<platform::AdMob::BannerView> _bannerView;
  std::string _adUnit;
  BannerAdSizePosition _sizePosition;
  bool _isAdLoaded = false;
  bool _isAdShowing = false;
};

class InterstitialAdMob : public IInterstitialAds {
 public:
  void Initialize(const std::string& appId, const std::string& adUnit) override;
  void Show() override;
  void Hide() override;
  bool IsAdAvailable() override { return initialized_ && _isAdLoaded; }

 private:
  void PrepareAds();

  std::shared_ptr<platform::AdMob::BannerView> _interstitialView;
  std::string _adUnit;
  bool _isAdLoaded = false;
};

class VideoAdMob : public IVideoAds {
 public:
  void Initialize(const std::string& appId, const std::string& adUnit) override;
  void Show() override;
  bool IsAdAvailable() override;

 private:
  void PrepareAds();
  platform::AdMob::RewardedCallbacks SetUpEvents();
  void OnClosed();

  std::shared_ptr<platform::AdMob::RewardedAd> _videoView;
  std::string _adUnit;
  // Of the showing that is under way.
  bool _isCompled = false;
  std::optional<platform::AdMob::PaidValue> _adValue;
};

}  // namespace lollimar
