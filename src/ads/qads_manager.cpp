// Start-up. A kind of ad that is not initialised yet gets a fresh set of adapters at every chance:
// at creation, when the network comes back, and when the server switches it on.

#include "ads/qads_manager.h"

#include <algorithm>

#include "ads/ad_reports.h"
#include "ads/adapters/admob_adapters.h"
#include "ads/adapters/interstitial_tappx.h"
#include "ads/adapters/vungle_adapters.h"
#include "ads/adapters/windows_store_adapters.h"
#include "engine/core/log.h"
#include "engine/services/preferences.h"
#include "events/events_mngr.h"
#include "platform/reachability.h"
#include "server/server_keys.h"
#include "shell/device/xaqobject.h"

namespace lollimar {
namespace {

using platform::Reachability;
using std::make_unique;

// Null for a network without a banner adapter, such as Tappx. The unit then stays in the rotation
// with no AdSystem, so callers must test the pointer.
std::unique_ptr<IBannerAds> NewBannerAdapter(QAdsProvider network) {
  switch (network) {
    case QAdsProvider::AdDuplex: return make_unique<AdDuplexBannerAds>();
    case QAdsProvider::Vungle: return make_unique<VungleBannerAds>();
    case QAdsProvider::AdMob: return make_unique<AdMobBanner>();
    default: return nullptr;
  }
}

// Tappx serves interstitials alone, so this is the one factory that knows it. Microsoft and Null
// give no adapter here or in the other two.
std::unique_ptr<IInterstitialAds> NewInterstitialAdapter(QAdsProvider network) {
  switch (network) {
    case QAdsProvider::AdDuplex: return make_unique<InterstitialAdDuplex>();
    case QAdsProvider::Vungle: return make_unique<InterstitialVungle>();
    case QAdsProvider::AdMob: return make_unique<InterstitialAdMob>();
    case QAdsProvider::Tappx: return make_unique<InterstitialTappx>();
    default: return nullptr;
  }
}

// AdDuplex and Tappx have no rewarded videos here. The caller skips such a unit before it
// subscribes to anything.
std::unique_ptr<IVideoAds> NewVideoAdapter(QAdsProvider network) {
  switch (network) {
    case QAdsProvider::Vungle: return make_unique<VideoVungle>();
    case QAdsProvider::AdMob: return make_unique<VideoAdMob>();
    default: return nullptr;
  }
}

// AdDuplex gets no size or position, so it starts whichever way the screen is turned. Any other
// network needs an entry in Positions that suits the current orientation. Without one, Initialize
// is not called and the adapter stays down. The next attempt reads the orientation afresh.
void InitializeBannerAdapter(IBannerAds& adapter, const BannerAdUnit& unit) {
  if (unit.AdsProvider == QAdsProvider::AdDuplex) {
    adapter.Initialize(unit.AppId, unit.AdUnitID, std::nullopt);
  } else if (const auto sizePosition = unit.CurrentSizePosition()) {
    adapter.Initialize(unit.AppId, unit.AdUnitID, sizePosition);
  } else {
    Log::Warning("Size and position should be specified for {} Banner Ads!",
                 NameOf(unit.AdsProvider));
  }
}

// Clearing first makes a second call replace the list instead of adding to it. Every entry starts
// with a null adapter, which the set-up of its kind fills in later.
template <class Provider, class Unit>
void Fill(std::vector<Provider>& providers, const std::vector<Unit>& units) {
  providers.clear();
  for (const Unit& unit : units) providers.push_back({unit, nullptr});
}

}  // namespace

void QAdsManager::SetUnits(const AdUnits& units) {
  Fill(SelectedBannerAds, units.BannerAdUnits);
  Fill(SelectedInterstitialAds, units.InterstitialAdUnits);
  Fill(SelectedVideoAds, units.VideoRewardAdUnits);
}

// Looks at the units alone and ignores adapters and switches. An empty list gives false. The
// search stops at the first match, so a unit for an unsupported system throws only if it is
// reached.
bool QAdsManager::HasBannerUnits() const {
  return std::ranges::any_of(SelectedBannerAds, [](const BannerAdProvider& each) {
    return each.AdUnit.ServesThisDevice();
  });
}

// The order matters. The claim comes first because the setters write through main. The switches
// and the network state must be known before initializeAds, which skips a kind that is off and
// starts nothing while offline.
void QAdsManager::OnCreate() {
  if (!main.Claim(*this)) return;
  allowance_.CheckVideoAdsLimit();
  // The stored switch wins and the field's preset is only the fallback: a preset of false with a
  // stored true turns banners on. Videos have no stored switch here and keep their preset.
  SetIsBannerAdsEnabled(Prefs().GetBool(ServerKey::kAllowBannerAds, _isBannerAdsEnabled));
  SetIsInterstitialAdsEnabled(
      Prefs().GetBool(ServerKey::kAllowInterstitialBannerAds, _isInterstitialAdsEnabled));
  FollowReachability();
  initializeAds();
  FollowServerSwitches();

  // Catches adapters that come up after their Initialize call has returned. The event only prompts
  // a recount over all adapters of the kind, so the network's name is not needed, and a failed
  // initialisation is ignored.
  const auto check = [this](auto& event, void (QAdsManager::*recount)()) {
    event.Subscribe(this, [this, recount](bool initialized, QAdsProvider /*network*/) {
      if (initialized) (this->*recount)();
    });
  };
  check(EventsMngr::OnBannerAdInitialized, &QAdsManager::CheckBannerAdsInitialization);
  check(EventsMngr::OnInterstitialAdInitialized, &QAdsManager::CheckInterstitialAdsInitialization);
  check(EventsMngr::OnVideoAdInitialized, &QAdsManager::CheckVideoAdsInitialization);
}

// Without a Reachability service the flag keeps its initial false, and initializeAds then only
// reports that there is no network.
void QAdsManager::FollowReachability() {
  auto* checker = CurrentServices().Find<Reachability>();
  if (checker == nullptr) return;
  // A desktop counts as reachable at start, whatever the checker's status is.
  _netReachability =
      checker->status() == Reachability::Status::NetVerified || XAQOBJECT::IsDesktop();
  // Each change to NetVerified tries again. Kinds that are already up return early, so only the
  // others get new adapters.
  checker->OnStatusChanged(Guarded([this](Reachability::Status status) {
    _netReachability = status == Reachability::Status::NetVerified;
    if (_netReachability) initializeAds();
  }));
}

// What is showing is hidden first, since a kind that is off ignores requests.
void QAdsManager::FollowServerSwitches() {
  // The switch must be set before the set-up call, which returns at once for a kind that is off.
  // The same call therefore does nothing on switching off, and on switching on it works only if
  // banners are not up yet.
  EventsMngr::OnServerSaidSetBannerAds.Subscribe(this, [this](bool allow) {
    if (!allow) ShowBannerAds(false);
    SetIsBannerAdsEnabled(allow);
    if (_netReachability) InitilizeBannerAds();
  });
  // Follows the same order as for banners. The handler changes the running switch and does not
  // itself write the preference that OnCreate reads.
  EventsMngr::OnServerSaidSetInterstitialBannerAds.Subscribe(this, [this](bool allow) {
    if (!allow) ShowInterstitialBannerAd(false, false);
    SetIsInterstitialAdsEnabled(allow);
    if (_netReachability) InitilizeInterstitialAds();
  });
}

// Can be called again at any time, since each kind checks its own switch and flag. The kinds are
// independent: one without units does not hold up the next.
void QAdsManager::initializeAds() {
  if (!_netReachability) return AdReports::NoNetReachability();
  InitilizeBannerAds();
  InitilizeInterstitialAds();
  InitilizeVideoAds();
}

// One working adapter is enough to set the flag. While it is set, no banner adapter is replaced,
// not even one whose network failed to start.
void QAdsManager::InitilizeBannerAds() {
  if (!_isBannerAdsEnabled || _isInitializedBannerAds) return;
  if (_bannerAdUnits.Select(SelectedBannerAds)) InitializeBannerAdProviders();
}

// A new adapter takes the place of the one left by an earlier attempt. It is stored before
// Initialize runs, so that a recount made during that call would find it.
void QAdsManager::InitializeBannerAdProviders() {
  for (BannerAdProvider* each : _bannerAdUnits.providers()) {
    each->AdSystem = NewBannerAdapter(each->AdUnit.AdsProvider);
    if (each->AdSystem) InitializeBannerAdapter(*each->AdSystem, each->AdUnit);
  }
  // Needed for adapters that are up as soon as Initialize returns. On the first pass OnCreate has
  // not yet subscribed to the initialised events, so this check is what notices them.
  CheckBannerAdsInitialization();
}

void QAdsManager::InitilizeInterstitialAds() {
  if (!_isInterstitialAdsEnabled || _isInitializedInterstitialBannerAds) return;
  if (!_interstitialAdUnits.Select(SelectedInterstitialAds)) return;
  InitializeInterstitialAdProviders();
  // The check at the end of the previous call may already have set the flag. If not, the
  // Windows-store bridge is tried, even though a network may still be on its way up.
  if (!_isInitializedInterstitialBannerAds) InitializeWindowsStoreInterstitial();
}

void QAdsManager::InitializeInterstitialAdProviders() {
  for (InterstitialAdProvider* each : _interstitialAdUnits.providers()) {
    each->AdSystem = NewInterstitialAdapter(each->AdUnit.AdsProvider);
    if (each->AdSystem) each->AdSystem->Initialize(each->AdUnit.AppId, each->AdUnit.AdUnitID);
  }
  CheckInterstitialAdsInitialization();
}

// Finding a unit is enough to mark interstitials as initialised, with no adapter asked. From then
// on InitilizeInterstitialAds returns early and makes no new adapters. Without data or a matching
// unit the flag stays false, and the next chance tries again.
void QAdsManager::InitializeWindowsStoreInterstitial() {
  if (!interstitialAdsData) return;
  if (const AdUnit* unit = AdsUnitsMngr::GetInterstitialAdUnit(*interstitialAdsData)) {
    InterstitialAdDuplex::PrepareBridge(unit->AppId, unit->AdUnitID);
    InitializeInterstitialAdsEventsHandling();
  }
}

// Unlike the other two kinds, videos report it when no unit can be selected.
void QAdsManager::InitilizeVideoAds() {
  if (!_isVideoRewardAdsEnabled || _isInitializedVideoRewardAds) return;
  if (!_videoAdUnits.Select(SelectedVideoAds)) return AdReports::NoVideoUnits();
  InitializeVideoAdProviders();
}

// The handlers are attached to the adapter itself, so each attempt, which makes new adapters, has
// to attach them again.
void QAdsManager::InitializeVideoAdProviders() {
  for (VideoAdProvider* each : _videoAdUnits.providers()) {
    each->AdSystem = NewVideoAdapter(each->AdUnit.AdsProvider);
    if (!each->AdSystem) continue;
    IVideoAds& adapter = *each->AdSystem;
    adapter.Initialize(each->AdUnit.AppId, each->AdUnit.AdUnitID);
    // Passes the start of playback on to the bus, so that listeners need not know which network is
    // playing.
    adapter.OnStartedPlaying.Subscribe(this, [] { EventsMngr::SendOnShowingVideoAd(); });
    adapter.OnAdReady.Subscribe(this, &QAdsManager::OnVideoAdReady);
    adapter.OnAdFinished.Subscribe(this, &QAdsManager::VideoAdFinished);
  }
  CheckVideoAdsInitialization();
}

// Reached both at the end of set-up and from the initialised event. If no adapter is up, nothing
// changes and the kind stays open to another attempt.
void QAdsManager::CheckBannerAdsInitialization() {
  if (_bannerAdUnits.AnyInitialized()) InitializeBannerAdsEventsHandling();
}

// May run several times: if AdMob comes up first and Vungle later, both lead here. Resubscribe is
// used because a second listener would answer each request twice.
void QAdsManager::InitializeBannerAdsEventsHandling() {
  _isInitializedBannerAds = true;
  EventsMngr::OnShowBannerAds.Resubscribe(this, &QAdsManager::ShowBannerAds);
}

void QAdsManager::CheckInterstitialAdsInitialization() {
  if (_interstitialAdUnits.AnyInitialized()) InitializeInterstitialAdsEventsHandling();
}

// Reached through the recount or straight from the Windows-store bridge. Until then, this manager
// does not hear requests for interstitials.
void QAdsManager::InitializeInterstitialAdsEventsHandling() {
  _isInitializedInterstitialBannerAds = true;
  EventsMngr::OnShowInterstitialBannerAd.Resubscribe(this, &QAdsManager::ShowInterstitialBannerAd);
}

void QAdsManager::CheckVideoAdsInitialization() {
  if (_videoAdUnits.AnyInitialized()) InitializeVideoAdsEventsHandling();
}

// VideosAreUp needs this flag as well as the switch, so a video counts as available only after an
// adapter has come up.
void QAdsManager::InitializeVideoAdsEventsHandling() {
  _isInitializedVideoRewardAds = true;
  EventsMngr::OnShowVideoAds.Resubscribe(this, &QAdsManager::ShowVideoAd);
}

}  // namespace lollimar
