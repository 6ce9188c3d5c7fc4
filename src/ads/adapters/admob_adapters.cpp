/*
 * Runs AdMob banners, interstitial banners and rewarded videos on one shared SDK start. An
 * adapter's Initialize checks its identifiers and goes through AdMobShared::BringUp, which calls
 * the adapter's PrepareAds once the SDK is up. PrepareAds creates the view, starts the first load,
 * sets initialized_ and announces the adapter through EventsMngr. From then on the SDK's
 * callbacks, wrapped in Guarded, update the adapter's flags or send its events.
 */
#include "ads/adapters/admob_adapters.h"

#include <array>

#include "ads/units/banner_ads_utils.h"
#include "engine/core/log.h"
#include "engine/core/services.h"
#include "events/events_mngr.h"

namespace lollimar {
namespace {

using platform::AdMob;

constexpr QAdsProvider kNetwork = QAdsProvider::AdMob;
constexpr const char* kMissingUnit = "adUnit must not be null for AdMob!!!";

// A size with a zero width or height becomes the smart banner; any other, say 320 by 50, is passed
// on as it is.
AdMob::Size SizeOf(QBannerAdSize size) {
  const AdMob::Size pixels{BannerAdsUtils::GetWidth(size), BannerAdsUtils::GetHeight(size)};
  return pixels.width != 0 && pixels.height != 0 ? pixels : AdMob::kSmartBanner;
}

// The precision serves as an index, so the names must stay in the order of the SDK's values.
const char* PrecisionOf(const AdMob::PaidValue& paid) {
  constexpr std::array kNames{"Unknown", "Estimated", "PublisherProvided", "Precise"};
  return kNames.at(static_cast<std::size_t>(paid.precision));
}

}  // namespace

AdMob::Request AdMobShared::Request() {
  return {{"game", "games", "android", "casual", "kids", "girl", "girls", "car", "education",
           "medical", "makeup", "beauty", "app", "apps", "health", "virus"}};
}

// Each adapter calls this for itself, so the SDK may report more than once. The flag is set before
// the event goes out, because the subscribers test it.
void AdMobShared::BringUp(AdAdapter& adapter, const std::function<void()>& prepare) {
  Use<AdMob>().Initialize([] {
    IsInitialized = true;
    SendOnInitialized();
  });
  const auto prepareOnce = [&adapter, prepare] {
    // Both ways into this lambda, the event and the direct call below, may come for the same
    // adapter. The second finds it initialised and does not build its view again.
    if (!IsInitialized || adapter.IsInitialized()) return;
    Use<AdMob>().PauseAppWhileAdIsOpenOnIOS();
    prepare();
  };
  OnInitialized.Subscribe(&adapter, prepareOnce);
  // Covers an SDK that is already up. If it is not, this call does nothing and the subscription
  // above does the work later.
  prepareOnce();
}

void AdMobBanner::Initialize(const std::string& /*appId*/, const std::string& adUnit,
                             const SizePosition& sizePosition) {
  if (initialized_) return;
  if (!sizePosition) throw std::invalid_argument("sizePosition must not be null for AdMob!!!");
  _adUnit = Required(adUnit, kMissingUnit);
  _sizePosition = *sizePosition;
  AdMobShared::BringUp(*this, [this] { PrepareAds(); });
}

void AdMobBanner::PrepareAds() {
  _bannerView = Use<AdMob>().CreateBannerView(_adUnit, SizeOf(_sizePosition.Size),
                                              BannerAdsUtils::ToGoogleAdMobPosition(_sizePosition),
                                              Guarded([this](bool loaded) {
                                                _isAdLoaded = loaded;
                                                // A load that ends before Show would otherwise leave
                                                // the banner on screen. Once Show has set
                                                // _isAdShowing, a later load leaves it visible.
                                                if (loaded && !_isAdShowing) _bannerView->Hide();
                                              }));
  _bannerView->Load(AdMobShared::Request());
  initialized_ = true;
  EventsMngr::SendBannerAdInitialized(true, kNetwork);
}

void AdMobBanner::Show(const BannerAdSizePosition& sizePosition) {
  // _bannerView exists only after PrepareAds has run, and initialized_ is set after it is created,
  // so this test also guards the pointer.
  if (!initialized_) return;
  _bannerView->SetPosition(BannerAdsUtils::ToGoogleAdMobPosition(sizePosition));
  _bannerView->Show();
  _isAdShowing = true;
}

void AdMobBanner::Hide() {
  if (!initialized_) return;
  _bannerView->Hide();
  _isAdShowing = false;
}

void InterstitialAdMob::Initialize(const std::string& /*appId*/, const std::string& adUnit) {
  if (initialized_) return;
  _adUnit = Required(adUnit, kMissingUnit);
  AdMobShared::BringUp(*this, [this] { PrepareAds(); });
}

void InterstitialAdMob::PrepareAds() {
  _interstitialView =
      Use<AdMob>().CreateBannerView(_adUnit, AdMob::kMediumRectangle, AdMob::Position::Bottom,
                                    Guarded([this](bool loaded) { _isAdLoaded = loaded; }));
  Use<AdMob>().SetApplicationMuted(GameIsMuted());
  _interstitialView->Load(AdMobShared::Request());
  // The load is started with the view hidden, and it stays so until Show is called.
  _interstitialView->Hide();
  initialized_ = true;
  EventsMngr::SendInterstitialAdInitialized(true, kNetwork);
}

void InterstitialAdMob::Show() {
  if (IsAdAvailable()) _interstitialView->Show();
}

void InterstitialAdMob::Hide() {
  if (initialized_) _interstitialView->Hide();
}

void VideoAdMob::Initialize(const std::string& /*appId*/, const std::string& adUnit) {
  if (initialized_) return;
  _adUnit = Required(adUnit, "adUnit should have a valid value!");
  AdMobShared::BringUp(*this, [this] { PrepareAds(); });
}

void VideoAdMob::PrepareAds() {
  _videoView = Use<AdMob>().CreateRewardedAd(_adUnit, SetUpEvents());
  Use<AdMob>().AcceptVungleConsent();
  Use<AdMob>().SetApplicationMuted(GameIsMuted());
  _videoView->Load(AdMobShared::Request());
  initialized_ = true;
  EventsMngr::SendVideoAdInitialized(true, kNetwork);
}

// Reward and payment are only noted here, and the result waits for the closing of the ad, so that
// one event can carry both. They count for a showing only if they arrive before its closed
// callback.
AdMob::RewardedCallbacks VideoAdMob::SetUpEvents() {
  const auto paid = [this](const AdMob::PaidValue& value) {
    Log::Info("AdMob: {} {} ({})", value.value, value.currency, PrecisionOf(value));
    _adValue = value;
  };
  const auto failedToShow = [this](const std::string& message) {
    Log::Warning("Failed to show VideoAd: {}", message);
    // The other fields keep their defaults, so listeners hear of an end without completion, click
    // or payment (value -1).
    OnAdFinished.Send({.provider = kNetwork});
  };
  return {.loaded = Guarded([this] { OnAdReady.Send(true, kNetwork); }),
          .opening = Guarded([this] { OnStartedPlaying.Send(); }),
          .earnedReward = Guarded([this] { _isCompled = true; }),
          .paid = Guarded(paid),
          .failedToShow = Guarded(failedToShow),
          .closed = Guarded([this] { OnClosed(); })};
}

// Builds the result from what the callbacks noted, and clears the notes with std::exchange so that
// the next showing starts empty. With a reward and a payment of 1200, the result is completed,
// clicked and worth 1200. With neither, it is not completed, not clicked and worth -1.
void VideoAdMob::OnClosed() {
  VideoAdResult result{.completed = std::exchange(_isCompled, false), .provider = kNetwork};
  if (const auto paid = std::exchange(_adValue, std::nullopt)) {
    result.clicked = paid->value > 0;  // the network reports no clicks, but it pays for them
    result.value = paid->value;
    result.currency = paid->currency;
    result.precision = PrecisionOf(*paid);
  }
  OnAdFinished.Send(result);

  // A rewarded ad object serves a single showing, so a new one with its own callbacks is loaded
  // for the next.
  _videoView = Use<AdMob>().CreateRewardedAd(_adUnit, SetUpEvents());
  _videoView->Load(AdMobShared::Request());
}

bool VideoAdMob::IsAdAvailable() {
  if (!initialized_) return false;
  // If the load has not finished by the next line, the answer is false and the caller has to ask
  // again later.
  if (!_videoView->IsLoaded()) _videoView->Load(AdMobShared::Request());
  return _videoView->IsLoaded();
}

void VideoAdMob::Show() {
  // Anything noted since the last closing, such as a late payment, must not be credited to this
  // showing.
  _isCompled = false;
  _adValue.reset();
  if (IsAdAvailable()) _videoView->Show();
}

}  // namespace lollimar
