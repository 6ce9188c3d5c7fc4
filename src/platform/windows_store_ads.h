// The advertising half of the Windows-store bridge. On other platforms its calls change nothing.
#pragma once

#include <string>

#include "platform/service.h"

namespace lollimar::platform {

class WindowsStoreAds : public Service {
  using Str = const std::string&;

 public:
  enum class Network { AdDuplex, Microsoft };
  enum class Variant { Display, Video };
  enum class Vertical { Top, Bottom, Center };
  enum class Horizontal { Left, Right, Center };

  // In pixels. With a size of 0 the network chooses.
  struct BannerLayout {
    int width = 0;
    int height = 0;
    Vertical vertical = Vertical::Bottom;
    Horizontal horizontal = Horizontal::Center;
  };

  virtual void InitializeBanner(Network network, Str appId, Str unitId) = 0;
  virtual void CreateBanner(Network network, const BannerLayout& layout) = 0;
  virtual void ReconfigureBanner(Network network, const BannerLayout& layout) = 0;
  virtual void SetBannerVisible(Network network, bool visible) = 0;

  virtual void InitializeInterstitial(Network network, Str appId, Str unitId) = 0;
  virtual void RequestInterstitial(Network network, Variant variant, Str appId, Str unitId) = 0;
  virtual void ShowInterstitial(Network network) = 0;
  virtual void HideInterstitial(Network network) = 0;
};

}  // namespace lollimar::platform
