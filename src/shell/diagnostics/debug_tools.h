// The debug panel's buttons: they call up each kind of ad, or wipe the preferences.
#pragma once

#include "engine/core/component.h"

namespace lollimar {

class Button;

class DebugTools : public Component {
 public:
  Handle<Button> _videoAd;  // usable while a video is ready
  Handle<Button> _interstitialAd;
  Handle<Button> _bannerAd;

  static void ShowInterstitialVideoAd();
  static void ShowInterstitialAd();
  // Hides the banner when one is on show.
  static void ShowBannerAd();
  static void DeletedAllPrefs();

 private:
  void OnCreate() override;
};

}  // namespace lollimar
