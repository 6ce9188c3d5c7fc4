// The AdMob network: banners and rewarded videos. Every callback runs from Poll.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/service.h"

namespace lollimar::platform {

class AdMob : public Service {
 public:
  enum class Position { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };
  struct Size {  // pixels
    int width = 0;
    int height = 0;
  };
  static const Size kSmartBanner;  // as wide as the screen
  static const Size kMediumRectangle;

  struct Request {
    std::vector<std::string> keywords;
  };

  // A view shows as soon as it has loaded, unless it has been hidden.
  class BannerView {
   public:
    virtual ~BannerView() = default;
    virtual void Load(const Request& request) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void SetPosition(Position position) = 0;
  };

  struct PaidValue {
    enum class Precision { Unknown, Estimated, PublisherProvided, Precise };
    std::int64_t value = 0;
    std::string currency;
    Precision precision = Precision::Unknown;
  };

  struct RewardedCallbacks {
    std::function<void()> loaded;
    std::function<void()> opening;
    std::function<void()> earnedReward;
    std::function<void(const PaidValue&)> paid;
    std::function<void(const std::string& message)> failedToShow;
    std::function<void()> closed;
  };

  // Good for one showing. It may be let go from inside its own callbacks.
  class RewardedAd {
   public:
    virtual ~RewardedAd() = default;
    virtual void Load(const Request& request) = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;
  };

  virtual void Initialize(std::function<void()> completed) = 0;
  virtual void PauseAppWhileAdIsOpenOnIOS() = 0;
  virtual void SetApplicationMuted(bool muted) = 0;
  // For the videos that AdMob fetches from Vungle.
  virtual void AcceptVungleConsent() = 0;

  virtual std::shared_ptr<BannerView> CreateBannerView(
      const std::string& unitId, Size size, Position position,
      std::function<void(bool loaded)> onLoadEnded) = 0;
  virtual std::shared_ptr<RewardedAd> CreateRewardedAd(const std::string& unitId,
                                                       RewardedCallbacks callbacks) = 0;
};

inline constexpr AdMob::Size AdMob::kSmartBanner{0, 0};
inline constexpr AdMob::Size AdMob::kMediumRectangle{300, 250};

}  // namespace lollimar::platform
