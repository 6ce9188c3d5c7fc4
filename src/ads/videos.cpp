// Rewarded videos. The manager only reports how one ended: level play decides on the reward.

#include "ads/ad_reports.h"
#include "ads/qads_manager.h"
#include "engine/core/log.h"
#include "engine/services/screen.h"
#include "events/events_mngr.h"

namespace lollimar {
namespace {

// Both extras apply on Android only, on top of the limits that `main` holds.
constexpr int kAndroidExtraVideosPerDay = 3;
constexpr int kAndroidExtraVideosPerRun = 2;

}  // namespace

// Worked out anew at each call: with a stored limit of 5, Android gets 8 and other platforms 5.
int QAdsManager::DailyRewardAdsLimit() {
  return main->_dailyRewardAdsLimit + (RunsOnAndroid() ? kAndroidExtraVideosPerDay : 0);
}

int QAdsManager::SessionvideoRewardLimit() {
  return main->_sessionvideoRewardLimit + (RunsOnAndroid() ? kAndroidExtraVideosPerRun : 0);
}

// Asking also chooses. A used-up allowance drops the selection, while a missing one or a backup is
// drawn again, which gives a first choice another chance to take over. A selection that is no
// backup is kept without asking its network again.
bool QAdsManager::IsVideoAdAvailable() {
  if (!VideosAreUp()) return false;
  if (!allowance_.Within(SessionvideoRewardLimit(), DailyRewardAdsLimit())) {
    _selectedVideoAdIndex.reset();
  } else if (!_selectedVideoAdIndex || _isSelectedBackupVideoAd) {
    SelectVideoAd();
  }
  return _selectedVideoAdIndex.has_value();
}

void QAdsManager::SelectVideoAd() {
  const std::optional<int> drawn = _videoAdUnits.Draw();
  // With nothing to draw, the former selection and its backup mark stay as they are.
  if (!drawn) return;
  const VideoAdProvider& video = _videoAdUnits[*drawn];
  _isSelectedBackupVideoAd = !video.AdSystem->IsAdAvailable();
  _selectedVideoAdIndex = _isSelectedBackupVideoAd ? GetBackupVideoAdIndex() : drawn;
  if (!_isSelectedBackupVideoAd) VideoAdUnit = video.AdUnit.Label(false);
}

// A backup is taken even without a video: it may have one by the time the player asks.
std::optional<int> QAdsManager::GetBackupVideoAdIndex() const {
  const std::optional<int> backup = _videoAdUnits.Backup();
  if (backup && _videoAdUnits[*backup].AdSystem->IsAdAvailable()) {
    VideoAdUnit = _videoAdUnits[*backup].AdUnit.Label(true);
  }
  return backup;
}

void QAdsManager::ShowVideoAd() {
  if (!VideosAreUp()) return AdReports::VideosNotInitialized();
  if (!IsVideoAdAvailable()) return;
  HideBannerAds();
  HideInterstitialAds();
  // Emptied before the video starts, so one selection serves one showing and the next check draws
  // again.
  if (const auto selected = std::exchange(_selectedVideoAdIndex, std::nullopt)) {
    _videoAdUnits[*selected].AdSystem->Show();
  }
}

void QAdsManager::OnVideoAdReady(bool ready, QAdsProvider provider) {
  // `ready` is tested first, so a report of no video does not draw a selection.
  EventsMngr::SendInterstitialVideoAdReady(ready && IsVideoAdAvailable());
  if (ready && IsVideoAdAvailable()) Log::Info("Video Ad AdReady: {}", NameOf(provider));
}

void QAdsManager::VideoAdFinished(const VideoAdResult& result) {
  // A video that was broken off uses up none of the allowance.
  if (result.completed) allowance_.CountVideo();
  const VideoAdResult unpaid;  // what the network paid is for analytics alone
  EventsMngr::SendInterstitialVideoAdCompleted(NameOf(result.provider), result.completed,
                                               result.clicked, unpaid.value, unpaid.currency,
                                               unpaid.precision);
  AdReports::VideoFinished(result);
}

}  // namespace lollimar
