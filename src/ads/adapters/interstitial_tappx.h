// Interstitial banners on the Tappx network, which is up whenever the build includes it.
#pragma once

#include <utility>

#include "ads/adapters/ad_adapter.h"
#include "engine/core/services.h"
#include "platform/tappx.h"

namespace lollimar {

class InterstitialTappx : public IInterstitialAds {
 public:
  // Tappx knows its own identifiers and starts by itself.
  void Initialize(const std::string& /*appId*/, const std::string& /*adUnit*/) override {}
  bool IsInitialized() const override {
    return CurrentServices().Find<platform::Tappx>() != nullptr;
  }
  bool IsAdAvailable() override { return IsInitialized(); }

  void Show() override {
    if (!IsInitialized()) return;
    Use<platform::Tappx>().Show(platform::Tappx::Position::Bottom, /*mediumRectangle=*/true);
    _isVisible = true;
  }

  void Hide() override {
    if (IsInitialized() && std::exchange(_isVisible, false)) Use<platform::Tappx>().Hide();
  }

 private:
  bool _isVisible = false;
};

}  // namespace lollimar
