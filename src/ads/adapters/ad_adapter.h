// What the ad manager asks of a network. It makes one adapter for each ad unit.
//
// Initialize throws std::invalid_argument for identifiers that the network cannot work with. An
// adapter that becomes initialised only later says so on the event bus.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

#include "ads/units/ad_units.h"
#include "engine/core/event.h"

namespace lollimar {

class AdAdapter : public Tracked {
 public:
  virtual bool IsInitialized() const { return initialized_; }

 protected:
  // The identifier, unless it is blank.
  static const std::string& Required(const std::string& id, const char* complaint);
  static bool GameIsMuted();

  bool initialized_ = false;
};

class IBannerAds : public AdAdapter {
 public:
  using SizePosition = std::optional<BannerAdSizePosition>;

  virtual void Initialize(const std::string& appId, const std::string& adUnit,
                          const SizePosition& sizePosition) = 0;
  virtual void Show(const BannerAdSizePosition& sizePosition) = 0;
  virtual void Hide() = 0;
  // Asking may start a load.
  virtual bool IsAdAvailable(const SizePosition& sizePosition) = 0;
};

// An interstitial banner is a rectangle at the foot of the loading page.
class IInterstitialAds : public AdAdapter {
 public:
  virtual void Initialize(const std::string& appId, const std::string& adUnit) = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual bool IsAdAvailable() = 0;
};

// How a video ended, and what the network paid for it, if it says.
struct VideoAdResult {
  bool completed = false;
  bool clicked = false;
  QAdsProvider provider = QAdsProvider::Null;
  std::int64_t value = -1;
  std::string currency = "n/a";
  std::string precision = "n/a";
};

using EventHandler = Event<>;
using EventHandlerAdReady = Event<bool, QAdsProvider>;
using EventHandlerAdFinished = Event<const VideoAdResult&>;

class IVideoAds : public AdAdapter {
 public:
  EventHandlerAdFinished OnAdFinished;
  EventHandlerAdReady OnAdReady;
  EventHandler OnStartedPlaying;

  virtual void Initialize(const std::string& appId, const std::string& adUnit) = 0;
  // Without a video at hand, both of these start a load. Nothing is shown then, and nothing ends.
  virtual void Show() = 0;
  virtual bool IsAdAvailable() = 0;
};

}  // namespace lollimar
