/*
 * Serves banners and rewarded videos through the one Vungle SDK. An adapter's Initialize checks
 * the identifiers and hands PrepareAds to VungleShared::BringUp, which runs it at once if the SDK
 * is up and otherwise when it reports. PrepareAds asks for the first load and marks the adapter as
 * initialised. The SDK's listeners receive events with a placement name, so the adapters compare
 * it with _adUnit before they change state or send events of their own.
 */
#include "ads/adapters/vungle_adapters.h"

#include "ads/units/banner_ads_utils.h"
#include "engine/core/log.h"
#include "engine/core/services.h"
#include "engine/services/localization.h"
#include "events/events_mngr.h"
#include "server/srv_manager.h"

namespace lollimar {
namespace {

using platform::Vungle;
using Str = const std::string&;

constexpr QAdsProvider kNetwork = QAdsProvider::Vungle;
constexpr const char* kMissingIds = "appId and adUnit should have a valid values!";

struct BannerCodes {
  Vungle::BannerSize size = Vungle::BannerSize::Short;
  Vungle::BannerPosition position = Vungle::BannerPosition::BottomCenter;
};

// Without a place the defaults of BannerCodes apply: a short banner at the bottom centre.
BannerCodes CodesOf(const IBannerAds::SizePosition& place) {
  if (!place) return {};
  return {
      BannerAdsUtils::ToVungleBannerAdSize(place->Size),
      BannerAdsUtils::ToVungleBannerPosition(place->VerticalPosition, place->HorizontalPosition)};
}

void LogPrepared(Str placement, Str bidToken) {
  Log::Info("onPlacementPreparedEvent - placementID: {} - bidToken: {}", placement, bidToken);
}

void LogCreative(Str placement, Str creativeId) {
  Log::Info("onVungleCreativeEvent - placementID: {} - creativeID: {}", placement, creativeId);
}

}  // namespace

void VungleShared::BringUp(AdAdapter& adapter, const char* who, Str appId,
                           const std::function<void()>& prepare) {
  auto& sdk = Use<Vungle>();
  sdk.SetLogLevel(LogLevel);
  if (IsInitialized()) {
    Log::Info("{} Vungle already initialized!", who);
    prepare();  // the SDK will not report again
    return;
  }
  // Every waiting adapter adds a listener that sends this event. With two waiting, the first
  // report can prepare both, and the test keeps a second one from preparing them again.
  OnInitialized.Subscribe(&adapter, [&adapter, prepare] {
    if (!adapter.IsInitialized()) prepare();
  });
  sdk.AddListener({.initialized = adapter.Guarded([] {
    _isInitialized = true;
    // Consent is set before the event goes out, so it is in place before any waiting adapter asks
    // for its first load.
    Use<Vungle>().SetCcpaConsent(Consent);
    SendOnInitialized();
  })});
  // Comes last, so that the subscription and the listener are in place before the SDK can report.
  sdk.Initialize(appId);
}

void VungleBannerAds::Initialize(Str appId, Str adUnit, const SizePosition& sizePosition) {
  if (initialized_) return;
  Required(appId, kMissingIds);
  _adUnit = Required(adUnit, kMissingIds);
  _sizePosition = sizePosition;
  // Added before the SDK is brought up, so that news of the first load is not missed. The flag
  // follows the latest report and can fall back to false.
  Use<Vungle>().AddListener({.adPlayable = Guarded([this](Str placement, bool playable) {
                               if (placement == _adUnit) _adUnitReady = playable;
                             })});
  VungleShared::BringUp(*this, "VungleBannerAds", appId, [this] { PrepareAds(); });
}

void VungleBannerAds::PrepareAds() {
  const BannerCodes codes = CodesOf(_sizePosition);
  Use<Vungle>().LoadBanner(_adUnit, codes.size, codes.position);
  initialized_ = true;
  EventsMngr::SendBannerAdInitialized(true, kNetwork);
}

bool VungleBannerAds::LoadUnlessAvailable(const SizePosition& sizePosition) const {
  auto& sdk = Use<Vungle>();
  const auto [size, position] = CodesOf(sizePosition);
  if (!sdk.IsBannerAvailable(_adUnit, size)) sdk.LoadBanner(_adUnit, size, position);
  // Asks the SDK again after the load request. A load still under way gives false here, and a
  // later call can find the banner.
  return sdk.IsBannerAvailable(_adUnit, size);
}

void VungleBannerAds::Show(const BannerAdSizePosition& sizePosition) {
  // Banners play without sound. VideoVungle::Show sets the sound again before each video, so this
  // does not silence the videos.
  Use<Vungle>().SetSoundEnabled(false);
  LoadUnlessAvailable(sizePosition);
  Use<Vungle>().ShowBanner(_adUnit);
}

void VungleBannerAds::Hide() { Use<Vungle>().CloseBanner(_adUnit); }

bool VungleBannerAds::IsAdAvailable(const SizePosition& sizePosition) {
  // The order of the operands matters: the left one runs each time, so a missing banner is asked
  // for even when _adUnitReady is already true. The flag then lets the placement count as
  // available although the check by size has failed.
  return LoadUnlessAvailable(sizePosition) || _adUnitReady;
}

void VideoVungle::Initialize(Str appId, Str adUnit) {
  if (initialized_) return;
  Required(appId, kMissingIds);
  _adUnit = Required(adUnit, kMissingIds);
  Use<Vungle>().AddListener(
      {.warning = Guarded([](Str text) { Log::Warning("Vungle onWarningEvent: {}", text); }),
       .error = Guarded([](Str text) { Log::Warning("Vungle onErrorEvent: {}", text); })});
  VungleShared::BringUp(*this, "VungleVideoAds", appId, [this] { PrepareAds(); });
}

void VideoVungle::PrepareAds() {
  // The texts are translated once, when the SDK is up, and the same options go with every video
  // that Show plays.
  _options = {{"userTag", SrvManager::DUI()},
              {"alertTitle", Translate("Ads/Attention!")},
              {"alertText", Translate("Ads/You need to complete the video to get your reward!")},
              {"closeText", Translate("Ads/Close")},
              {"continueText", Translate("Ads/Keep Watching")}};
  const auto started = [this](Str placement) {
    if (placement == _adUnit) OnStartedPlaying.Send();
  };
  // These listeners must be in place before LoadAd below, or the report that the first video is
  // playable could be lost.
  Use<Vungle>().AddListener({.adPlayable = Guarded(std::bind_front(&VideoVungle::OnPlayable, this)),
                             .adStarted = Guarded(started),
                             .adFinished = Guarded(std::bind_front(&VideoVungle::OnFinished, this)),
                             .placementPrepared = Guarded(&LogPrepared),
                             .creative = Guarded(&LogCreative)});
  Use<Vungle>().LoadAd(_adUnit);
  initialized_ = true;
  EventsMngr::SendVideoAdInitialized(true, kNetwork);
}

void VideoVungle::OnPlayable(Str placement, bool playable) {
  Log::Info("Ad playable - placementID {} isPlayable: {}", placement, playable);
  // Only good news is passed on; a report that the placement is no longer playable is just logged.
  if (placement == _adUnit && playable) OnAdReady.Send(true, kNetwork);
}

void VideoVungle::OnFinished(Str placement, bool completed, bool clicked) {
  if (placement != _adUnit) return;
  Log::Info("Ad finished - placementID {} isCompleted: {}", placement,
            completed ? "True" : "False");
  // The callback brings no payment, so value, currency and precision keep their defaults of -1 and
  // "n/a".
  OnAdFinished.Send({completed, clicked, kNetwork});
  // Asks for the next video as soon as the listeners have heard of this one, so that it may be
  // ready before the next request.
  Use<Vungle>().LoadAd(_adUnit);
}

bool VideoVungle::IsAdAvailable() {
  if (!initialized_) return false;
  auto& sdk = Use<Vungle>();
  // As with banners, asking has a side effect: a missing video is requested, and the answer is
  // true only if it is there straight away.
  if (!sdk.IsAdAvailable(_adUnit)) sdk.LoadAd(_adUnit);
  return sdk.IsAdAvailable(_adUnit);
}

void VideoVungle::Show() {
  if (!IsAdAvailable()) return;
  // The mute setting is read at each showing, so a change made since the last video takes effect.
  Use<Vungle>().SetSoundEnabled(!GameIsMuted());
  Use<Vungle>().PlayAd(_adUnit, _options);
}

}  // namespace lollimar
