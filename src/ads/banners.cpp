// Requests for banners and interstitial banners. Showing one kind hides the other.

#include "ads/adapters/windows_store_adapters.h"
#include "ads/qads_manager.h"
#include "profile/profile_assistant.h"

namespace lollimar {
namespace {

constexpr int kFirstLevelWithInterstitials = 4;

// Up to a level, one request in so many is let go. The early levels pass through both.
struct Respite {
  int upToLevel;
  int oneIn;
};
// The rules add up for levels that fall under both. At level 5 the first lets go one request in 2
// and the second one in 8 of the rest, 9 in 16 altogether. At level 10 only the second applies,
// and from level 21 neither does.
constexpr Respite kRespites[]{{6, 2}, {20, 8}};

constexpr int kRefreshBackOffSeconds = 5;

bool PlayerIsSpared() {
  const UserProfile* profile = ProfileAssistant::LoadedProfile();
  // Without a loaded profile there is no level to judge by, and the request goes ahead.
  if (profile == nullptr) return false;
  const int level = profile->current_level;
  return level < kFirstLevelWithInterstitials ||
         std::ranges::any_of(kRespites, [level](const Respite& respite) {
           return level <= respite.upToLevel && Random::Range(0, respite.oneIn) == 0;
         });
}

}  // namespace

void QAdsManager::ShowBannerAds(bool setVisible) {
  if (!_isInitializedBannerAds) return;
  if (!setVisible || !_isBannerAdsEnabled) return HideBannerAds();
  const std::optional<int> drawn = _bannerAdUnits.Draw();
  // Nothing has been hidden yet, so an empty draw leaves the screen as it was. Weights of 60 and
  // 30 cover 1 to 60 and 61 to 90, so a draw of 95 ends here.
  if (!drawn) return;
  // The drawn banner is left out, so it stays up if it is already showing.
  HideBannerAds(drawn);
  HideInterstitialAds();
  if (!ShowBanner(*drawn, false)) ShowBackupBannerAd();
}

void QAdsManager::ShowBackupBannerAd() const {
  if (const std::optional<int> backup = _bannerAdUnits.Backup()) ShowBanner(*backup, true);
}

bool QAdsManager::ShowBanner(int index, bool asBackup) const {
  const BannerAdProvider& banner = _bannerAdUnits[index];
  const auto sizePosition = banner.AdUnit.CurrentSizePosition();
  // The adapter gets the size because asking may start a load for it. A false answer sends
  // ShowBannerAds on to the backup.
  if (!sizePosition || !banner.AdSystem->IsAdAvailable(sizePosition)) return false;
  banner.AdSystem->Show(*sizePosition);
  BannerAdUnit = banner.AdUnit.Label(asBackup);
  return true;
}

void QAdsManager::HideBannerAds(std::optional<int> exceptIndex) const {
  _bannerAdUnits.Hide(exceptIndex);
}

void QAdsManager::ShowInterstitialBannerAd(bool setVisible, bool force) {
  // Only requests to show are put to the draw; a request to hide always gets past this line.
  // `force` skips the draw but not the checks below.
  if (setVisible && !force && PlayerIsSpared()) return;
  if (!_isInitializedInterstitialBannerAds || !_isInterstitialAdsEnabled) return;
  if (!setVisible) return HideInterstitialAds();
  const std::optional<int> drawn = _interstitialAdUnits.Draw();
  if (!drawn) return;
  HideBannerAds();
  if (!ShowInterstitial(*drawn, false)) ShowBackupInterstitialAd();
}

void QAdsManager::ShowBackupInterstitialAd() const {
  if (const auto backup = _interstitialAdUnits.Backup()) ShowInterstitial(*backup, true);
}

bool QAdsManager::ShowInterstitial(int index, bool asBackup) const {
  const InterstitialAdProvider& interstitial = _interstitialAdUnits[index];
  if (!interstitial.AdSystem->IsAdAvailable()) return false;
  interstitial.AdSystem->Show();
  InterstitialAdUnit = interstitial.AdUnit.Label(asBackup);
  return true;
}

void QAdsManager::HideInterstitialAds(std::optional<int> exceptIndex) const {
  _interstitialAdUnits.Hide(exceptIndex);
}

// The first serving unit of the same network answers for it, and later ones are not asked. The
// place is left empty, so an adapter falls back on its own default, and the question may start a
// load.
bool QAdsManager::BannerHasAd(const lollimar::BannerAdUnit* unit) const {
  if (unit == nullptr) return false;
  for (const BannerAdProvider* each : _bannerAdUnits.providers()) {
    if (each->AdUnit.AdsProvider != unit->AdsProvider) continue;
    return each->IsInitialized() && each->AdSystem->IsAdAvailable(std::nullopt);
  }
  return false;
}

// The unit is taken by value because the coroutine still needs it after the wait, when the
// caller's object may be gone.
Routine QAdsManager::refreshBannerAd(lollimar::BannerAdUnit unit) {
  if (unit.AdsProvider != QAdsProvider::Microsoft || !_isInitializedBannerAds) co_return;
  // The wait is kept in the manager and grows by five seconds with each call that gets this far,
  // so repeated attempts come further apart.
  _AdTryRefreshIncrementalTime += kRefreshBackOffSeconds;
  co_await RealSeconds(_AdTryRefreshIncrementalTime);
  WinBannerAd::RefreshBannerAd(unit);
}

}  // namespace lollimar
