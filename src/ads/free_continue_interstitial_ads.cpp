/*
 * Turns a continue marked as free into a video request on the event bus, then steps back through
 * the pages.
 */
#include "ads/free_continue_interstitial_ads.h"

#include "events/events_mngr.h"
#include "play/session_assistant.h"
#include "shell/screens/ui_assistant.h"

namespace lollimar {

void FreeContinueInterstitialAds::Purchase() const {
  if (SessionAssistant::main->continueClicked != SessionAssistant::kFreeContinue) return;
  EventsMngr::SendShowVideoAds();
  UIAssistant::main->ShowPreviousPage(2);
}

}  // namespace lollimar
