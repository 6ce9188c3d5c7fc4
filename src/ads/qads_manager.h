// The ad manager. It brings up the networks once the internet can be reached, obeys the game
// server's switches, and answers the bus's requests for banners, interstitial banners and rewarded
// videos with a unit drawn by weight, or with a backup when that one has nothing to show.
//
// qads_manager.cpp starts it up; banners.cpp and videos.cpp answer the requests.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ads/ad_rotation.h"
#include "ads/video_allowance.h"
#include "engine/core/scene.h"

namespace lollimar {

class QAdsManager : public Component {
 public:
  struct WindowsVersion {
    QOperatingSystemVersion windowsVersion = QOperatingSystemVersion::Windows10;
    QAdsProvider windowsBannerAdsProviderPortrait = QAdsProvider::Null;
    QAdsProvider windowsBannerAdsProviderLandscape = QAdsProvider::Null;
  };

  static constexpr int SchemaVersion = 1;
  static inline LazyHandle<QAdsManager> main;
  // The unit of each kind that was chosen last, for diagnostics.
  static inline SceneStatic<std::string> BannerAdUnit{"Undefined"};
  static inline SceneStatic<std::string> InterstitialAdUnit{"Undefined"};
  static inline SceneStatic<std::string> VideoAdUnit{"Undefined"};

  // Set before creation.
  std::vector<BannerAdProvider> SelectedBannerAds;
  std::vector<InterstitialAdProvider> SelectedInterstitialAds;
  std::vector<VideoAdProvider> SelectedVideoAds;
  bool _isBannerAdsEnabled = false;
  bool _isInterstitialAdsEnabled = false;
  bool _isVideoRewardAdsEnabled = false;
  int _dailyRewardAdsLimit = 7;
  int _sessionvideoRewardLimit = 4;
  // Offered to the Windows-store bridge while no other interstitial network is up.
  std::optional<InterstitialAdsData> interstitialAdsData;

  // Kept for tools and diagnostics: these take no part in choosing an ad.
  std::optional<BannerAdsData> bannerAdstData;
  std::optional<VideoRewardAdsData> videoRewardAdsData;
  std::vector<WindowsVersion> WindowsVersions{{QOperatingSystemVersion::Windows10},
                                              {QOperatingSystemVersion::WindowsPhone81},
                                              {QOperatingSystemVersion::Windows81}};
  QAdsProvider androidBanerAdsProviderPortrait = QAdsProvider::Null;
  QAdsProvider androidBannerAdsProviderLandscape = QAdsProvider::Null;
  QAdsProvider iOSBanerAdsProviderPortrait = QAdsProvider::Null;
  QAdsProvider iOSBannerAdsProviderLandscape = QAdsProvider::Null;

  // Fills the three lists of units. Before creation only.
  void SetUnits(const AdUnits& units);

  static bool IsBannerAdsEnabled() { return main->_isBannerAdsEnabled; }
  static bool IsInterstitialAdsEnabled() { return main->_isInterstitialAdsEnabled; }
  static bool IsVideoRewardAdsEnabled() { return main->_isVideoRewardAdsEnabled; }
  static void SetIsBannerAdsEnabled(bool on) { main->_isBannerAdsEnabled = on; }
  static void SetIsInterstitialAdsEnabled(bool on) { main->_isInterstitialAdsEnabled = on; }
  static void SetIsVideoRewardAdsEnabled(bool on) { main->_isVideoRewardAdsEnabled = on; }

  // Whether a configured banner unit serves this device, whether or not banners are set up yet:
  // that waits for them to be switched on and for the network.
  bool HasBannerUnits() const;
  // Banners. No network reports whether its banner is on the screen, so none counts as visible.
  static bool IsBannerAdVisible() { return false; }
  static bool isVisibleWindowsBannerAd() { return IsBannerAdVisible(); }
  void ShowBannerAds(bool setVisible);
  // Unless forced, new players are spared some or all of these.
  void ShowInterstitialBannerAd(bool setVisible, bool force);
  void HideBannerAds(std::optional<int> exceptIndex = {}) const;
  void HideInterstitialAds(std::optional<int> exceptIndex = {}) const;
  // Whether the first unit of this one's network has an ad.
  bool BannerHasAd(const lollimar::BannerAdUnit* unit) const;
  Routine refreshBannerAd(lollimar::BannerAdUnit unit);

  // Rewarded videos.
  static int DailyRewardAdsLimit();
  static int SessionvideoRewardLimit();
  // Also chooses the unit that the next request will play.
  bool IsVideoAdAvailable();
  void ShowVideoAd();

 private:
  void OnCreate() override;
  void FollowReachability();
  void FollowServerSwitches();
  void initializeAds();
  void InitilizeBannerAds();
  void InitilizeInterstitialAds();
  void InitializeWindowsStoreInterstitial();
  void InitilizeVideoAds();
  void InitializeBannerAdProviders();
  void InitializeInterstitialAdProviders();
  void InitializeVideoAdProviders();
  // Each marks its kind initialised, and listens for its requests, once any adapter of it is up.
  void CheckBannerAdsInitialization();
  void CheckInterstitialAdsInitialization();
  void CheckVideoAdsInitialization();
  void InitializeBannerAdsEventsHandling();
  void InitializeInterstitialAdsEventsHandling();
  void InitializeVideoAdsEventsHandling();

  bool ShowBanner(int index, bool asBackup) const;
  bool ShowInterstitial(int index, bool asBackup) const;
  void ShowBackupBannerAd() const;
  void ShowBackupInterstitialAd() const;

  bool VideosAreUp() const { return _isVideoRewardAdsEnabled && _isInitializedVideoRewardAds; }
  void SelectVideoAd();
  std::optional<int> GetBackupVideoAdIndex() const;
  void OnVideoAdReady(bool ready, QAdsProvider provider);
  void VideoAdFinished(const VideoAdResult& result);

  bool _netReachability = false;
  AdRotation<BannerAdProvider> _bannerAdUnits;
  AdRotation<InterstitialAdProvider> _interstitialAdUnits;
  AdRotation<VideoAdProvider> _videoAdUnits;
  bool _isInitializedBannerAds = false;
  bool _isInitializedInterstitialBannerAds = false;
  bool _isInitializedVideoRewardAds = false;

  int _AdTryRefreshIncrementalTime = 15;  // seconds
  VideoAllowance allowance_;
  std::optional<int> _selectedVideoAdIndex;
  bool _isSelectedBackupVideoAd = false;
};

}  // namespace lollimar
