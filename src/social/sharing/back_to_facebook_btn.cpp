/*
 * Shows a button that returns the player to the app that opened the game. An event supplies the
 * package name, which is bound into the click. On Android the click starts that app or else opens
 * its store page; on iOS it opens a fixed link and the name plays no part.
 */
#include "social/sharing/back_to_facebook_btn.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/data/strings.h"
#include "engine/services/screen.h"
#include "engine/ui/widgets.h"
#include "events/events_mngr.h"
#include "platform/other_apps.h"

namespace lollimar {

void BackToFacebookBtn::OnCreate() {
  EventsMngr::OnEnableBackToFacebook.Subscribe(this, &BackToFacebookBtn::Offer);
}

void BackToFacebookBtn::Offer(bool enable, const std::string& package) {
  if (!enable || !_buttonBackToFacebook) return;
  _buttonBackToFacebook->object().SetActive(true);
  _buttonBackToFacebook->SetInteractable(true);
  // Replaces the earlier handler, so after a second offer one click leads only to the latest
  // package.
  _buttonBackToFacebook->onClick.Resubscribe(this, [this, package] { launchApp(package); });
}

void BackToFacebookBtn::launchApp(const std::string& bundleId) const {
  if (RunsOnAndroid()) launchAndroidApp(bundleId);
  if (RunsOnIOS()) Use<platform::Device>().OpenUrl(iosPageLink);
}

void BackToFacebookBtn::launchAndroidApp(const std::string& bundleId) const {
  auto& android = Use<platform::AndroidBridge>();
  try {
    // Only a successful start returns early; a missing intent or an exception both lead on to the
    // store page.
    if (const auto intent = android.GetLaunchIntentForPackage(bundleId)) {
      return android.StartActivity(*intent);
    }
  } catch (const std::exception& error) {
    Log::Warning("Could not return to {}: {}", bundleId, error.what());
  }
  // Whoever made the link chose the name.
  Use<platform::Device>().OpenUrl(storePageLink + UrlEncode(bundleId));
}

}  // namespace lollimar
