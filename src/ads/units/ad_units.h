// Ad units: which network fills which kind of ad, on which devices, and how often.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ads/units/ad_enums.h"
#include "shell/device/device_enums.h"

namespace lollimar {

struct AdUnit {
  QAdType AdType = QAdType::Banner;
  QOperatingSystem OperatingSystem = QOperatingSystem::Unknown;
  QOperatingSystemVersion OperatingSystemVersion = QOperatingSystemVersion::Windows10;
  QAdsProvider AdsProvider = QAdsProvider::Microsoft;
  std::string AppId;
  std::string AdUnitID;
  QDeviceType ForDeviceType = QDeviceType::Unknown;
  int Weight = 1;  // its share of a draw from 1 to 99
  int WeightLeftLimit = 0;
  int WeightRightLimit = 0;
  bool Backup = false;  // may stand in when the drawn unit has no ad

  // Throws std::invalid_argument for a system that no network serves.
  bool ServesThisDevice() const;
  // "AdMob: app - unit", for diagnostics.
  std::string Label(bool asBackup) const;
};

struct BannerAdSizePosition {
  QBannerAdSize Size = QBannerAdSize::_160x600;
  QVerticalPosition VerticalPosition = QVerticalPosition::Top;
  QHorizontalPosition HorizontalPosition = QHorizontalPosition::Left;
};

struct BannerAdsPosition {
  QDeviceOrientation ForDeviceOrientation = QDeviceOrientation::Unknown;
  QVerticalPosition VerticalPosition = QVerticalPosition::Top;
  QHorizontalPosition HorizontalPosition = QHorizontalPosition::Left;
  QBannerAdSize AdSize = QBannerAdSize::_160x600;
};

struct BannerAdUnit : AdUnit {
  static constexpr QAdType kKind = QAdType::Banner;
  std::vector<BannerAdsPosition> Positions{1};

  // From the first position that suits the way the screen is turned.
  std::optional<BannerAdSizePosition> CurrentSizePosition() const;
};

struct InterstitialAdUnit : AdUnit {
  static constexpr QAdType kKind = QAdType::Inerstitial;
};

struct VideoRewardAdUnit : AdUnit {
  static constexpr QAdType kKind = QAdType::VideoReward;
};

// The shape of the catalogue, and of the units that the game server offers.
struct AdUnits {
  std::vector<BannerAdUnit> BannerAdUnits;
  std::vector<InterstitialAdUnit> InterstitialAdUnits;
  std::vector<VideoRewardAdUnit> VideoRewardAdUnits;

  // Throws DataError.
  static AdUnits Read(const Json& record);
};

// Editable lists of one kind.
template <class Unit>
struct AdsData {
  std::vector<Unit> AdUnits;

  void AddAdUnit() { AdUnits.emplace_back(); }
};

struct BannerAdsData : AdsData<BannerAdUnit> {
  // To the first unit with these identifiers, if there is one.
  void AddAdPosition(const std::string& appId, const std::string& adUnitID);
};
using InterstitialAdsData = AdsData<InterstitialAdUnit>;
using VideoRewardAdsData = AdsData<VideoRewardAdUnit>;

namespace AdsUnitsMngr {

// The first Android unit, or null.
const InterstitialAdUnit* GetInterstitialAdUnit(const InterstitialAdsData& data);
// Always empty: banners are drawn by weight, and no network is preferred.
std::vector<BannerAdUnit> GetBannerAdUnits(const BannerAdsData& data,
                                           QAdsProvider preferedPortraitAdProvider,
                                           QAdsProvider preferedLandscapeAdProvider);

}  // namespace AdsUnitsMngr
}  // namespace lollimar
