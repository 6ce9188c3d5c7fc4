/*
 * Passes the debug panel's requests on as events; the banner request first asks QAdsManager for
 * the present state, so that it acts as a toggle.
 */
#include "shell/diagnostics/debug_tools.h"

#include "ads/qads_manager.h"
#include "engine/services/preferences.h"
#include "engine/ui/widgets.h"
#include "events/events_mngr.h"

namespace lollimar {

void DebugTools::OnCreate() {
  EventsMngr::OnInterstitialVideoAdReady.Subscribe(this, [this](bool ready) {
    // The button is optional, so the event may find none set.
    if (_videoAd) _videoAd->SetInteractable(ready);
  });
}

void DebugTools::ShowInterstitialVideoAd() { EventsMngr::SendShowVideoAds(); }

void DebugTools::ShowInterstitialAd() { EventsMngr::SendShowInterstitialBannerAd(true, true); }

void DebugTools::ShowBannerAd() {
  EventsMngr::SendShowBannerAds(!QAdsManager::IsBannerAdVisible());
}

void DebugTools::DeletedAllPrefs() {
  Prefs().DeleteAll();
  Prefs().Save();
}

}  // namespace lollimar
