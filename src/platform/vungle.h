// The Vungle network: banners and rewarded videos, addressed by placement.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/service.h"

namespace lollimar::platform {

class Vungle : public Service {
  using Str = const std::string&;

 public:
  enum class LogLevel { None = 0, Debug = 10000, Info, Warning, Error };
  enum class Consent { Undefined, Accepted, Denied };
  // 320 x 50, 300 x 50, 300 x 250 and 728 x 90.
  enum class BannerSize { Banner, Short, MediumRectangle, Leaderboard };
  enum class BannerPosition {
    TopLeft,
    TopCenter,
    TopRight,
    Centered,
    BottomLeft,
    BottomCenter,
    BottomRight,
  };

  // "userTag", and the texts that ask a player to stay: "alertTitle", "alertText", "closeText" and
  // "continueText".
  using PlayOptions = std::map<std::string, std::string>;

  // Every listener hears of every placement, from Poll. Any member may be left empty.
  struct Listener {
    std::function<void()> initialized;
    std::function<void(Str placement, bool playable)> adPlayable;
    std::function<void(Str placement)> adStarted;
    std::function<void(Str placement, bool completed, bool clicked)> adFinished;
    std::function<void(Str placement, Str bidToken)> placementPrepared;
    std::function<void(Str placement, Str creativeId)> creative;
    std::function<void(Str text)> warning;
    std::function<void(Str text)> error;
  };

  virtual void AddListener(Listener listener) = 0;
  virtual void Initialize(Str appId) = 0;
  virtual void SetLogLevel(LogLevel level) = 0;
  virtual void SetCcpaConsent(Consent consent) = 0;
  virtual void SetSoundEnabled(bool enabled) = 0;

  virtual void LoadAd(Str placement) = 0;
  virtual bool IsAdAvailable(Str placement) const = 0;
  virtual void PlayAd(Str placement, const PlayOptions& options) = 0;

  virtual void LoadBanner(Str placement, BannerSize size, BannerPosition position) = 0;
  virtual bool IsBannerAvailable(Str placement, BannerSize size) const = 0;
  virtual void ShowBanner(Str placement) = 0;
  virtual void CloseBanner(Str placement) = 0;
};

}  // namespace lollimar::platform
