// Stands in for the Vungle SDK.
#pragma once

#include <set>
#include <vector>

#include "platform/vungle.h"
#include "standins/ads/ad_network.h"
#include "standins/ads/banner.h"

namespace lollimar {

// Keeps what the game has set, its listeners and the ads loaded for each placement. Videos and
// banners differ: a video is gone once PlayAd takes it, while a loaded banner can be shown and
// closed repeatedly. The game has to call Poll for Deliver to run.
class VungleStandIn : public platform::Vungle, public AdNetworkStandIn {
  using Str = const std::string&;

 public:
  // As the game last set them.
  LogLevel logLevel = LogLevel::None;
  Consent ccpaConsent = Consent::Undefined;
  bool soundEnabled = true;

  void AddListener(Listener listener) override { listeners_.push_back(std::move(listener)); }
  void Initialize(Str appId) override;
  void SetLogLevel(LogLevel level) override { logLevel = level; }
  void SetCcpaConsent(Consent consent) override { ccpaConsent = consent; }
  void SetSoundEnabled(bool enabled) override { soundEnabled = enabled; }

  void LoadAd(Str placement) override;
  // True from a successful load until PlayAd.
  bool IsAdAvailable(Str placement) const override { return videos_.contains(placement); }
  void PlayAd(Str placement, const PlayOptions& options) override;

  void LoadBanner(Str placement, BannerSize size, BannerPosition position) override;
  bool IsBannerAvailable(Str placement, BannerSize size) const override;
  void ShowBanner(Str placement) override;
  void CloseBanner(Str placement) override;

  void Poll() override { Deliver(); }

 private:
  struct LoadedBanner {
    // Where the next ShowBanner will put the banner, which may differ from where it is now.
    BannerPlace place;
    StandInBanner banner{"Vungle"};
  };

  // Defined in the source file, so it can be used only there.
  template <class Callback, class... Args>
  void Tell(Callback Listener::*event, const Args&... args);
  void TellLoaded(Str placement, bool loaded);
  void Open(Str placement, PlayOptions options);

  std::vector<Listener> listeners_;
  std::set<std::string> videos_;
  // By placement; closing a banner keeps its entry.
  std::map<std::string, LoadedBanner> banners_;
};

}  // namespace lollimar
