// Banners and rewarded videos on the Vungle network. A unit's id is the name of its placement.
#pragma once

#include "ads/adapters/ad_adapter.h"
#include "platform/vungle.h"

namespace lollimar {

class VungleShared {
 public:
  static constexpr auto LogLevel = platform::Vungle::LogLevel::Info;
  static constexpr auto Consent = platform::Vungle::Consent::Accepted;
  static inline StaticEvent<> OnInitialized;

  static bool IsInitialized() { return _isInitialized; }
  static void SendOnInitialized() { OnInitialized.Send(); }
  // Starts the SDK unless it is up, and calls `prepare` once it is for as long as the adapter is
  // not. `who` names the adapter in the log.
  static void BringUp(AdAdapter& adapter, const char* who, const std::string& appId,
                      const std::function<void()>& prepare);

 private:
  static inline SceneStatic<bool> _isInitialized;
};

class VungleBannerAds : public IBannerAds {
 public:
  void Initialize(const std::string& appId, const std::string& adUnit,
                  const SizePosition& sizePosition) override;
  void Show(const BannerAdSizePosition& sizePosition) override;
  void Hide() override;
  bool IsAdAvailable(const SizePosition& sizePosition) override;

 private:
  void PrepareAds();
  // Whether a banner of that size is at hand. If not, one is asked for.
  bool LoadUnlessAvailable(const SizePosition& sizePosition) const;

  std::string _adUnit;
  SizePosition _sizePosition;
  bool _adUnitReady = false;
};

class VideoVungle : public IVideoAds {
 public:
  void Initialize(const std::string& appId, const std::string& adUnit) override;
  void Show() override;
  bool IsAdAvailable() override;

 private:
  void PrepareAds();
  void OnPlayable(const std::string& placement, bool playable);
  void OnFinished(const std::string& placement, bool completed, bool clicked);

  std::string _adUnit;
  platform::Vungle::PlayOptions _options;
};

// Vungle has no interstitial banners: such a unit is a fault in the catalogue.
class InterstitialVungle : public IInterstitialAds {
 public:
  void Initialize(const std::string& /*appId*/, const std::string& /*adUnit*/) override {
    Refuse();
  }
  void Show() override { Refuse(); }
  void Hide() override { Refuse(); }
  bool IsAdAvailable() override { Refuse(); }

 private:
  [[noreturn]] static void Refuse() {
    throw std::logic_error("Vungle interstitial banners are not implemented");
  }
};

}  // namespace lollimar
