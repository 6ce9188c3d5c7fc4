/*
 * Translates the catalogue's terms for the ad networks and the platform, without keeping any
 * state. Pixel sizes are parsed from the enumerators' names, while Vungle's sizes and the
 * operating systems go through switches. Positions use the two Pick overloads, one for each axis,
 * which are nested where a network has a single code for both.
 */
#include "ads/units/banner_ads_utils.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/data/strings.h"
#include "shell/device/device_names.h"

namespace lollimar::BannerAdsUtils {
namespace {

using platform::AdMob;
using platform::Vungle;
using platform::WindowsStoreAds;

// A size is spelt out in its name: "_728x90".
int ReadSide(QBannerAdSize size, std::size_t index, const char* side) {
  // For "_728x90" the underscore is dropped and the rest splits into "728" and "90", so index 0
  // gives 728 and index 1 gives 90.
  const std::string name = NameOf(size);
  // Names such as "AdDuplexAuto" hold no pixels, so they give 0 without a warning. A side that is
  // missing or is not a number also gives 0, but is logged.
  if (!name.starts_with('_')) return 0;
  const std::vector<std::string> sides = Split(name.substr(1), 'x');
  const std::optional<int> pixels = index < sides.size() ? ParseInt(sides[index]) : std::nullopt;
  if (!pixels) Log::Warning("Unable to get {} from QBannerAdSize: {} !!!", side, name);
  return pixels.value_or(0);
}

// The codes go in the order top, center, bottom. Any value other than Top or Bottom gives center.
template <class Code>
Code Pick(QVerticalPosition position, Code top, Code center, Code bottom) {
  if (position == QVerticalPosition::Top) return top;
  return position == QVerticalPosition::Bottom ? bottom : center;
}

template <class Code>
Code Pick(QHorizontalPosition position, Code left, Code center, Code right) {
  if (position == QHorizontalPosition::Left) return left;
  return position == QHorizontalPosition::Right ? right : center;
}

}  // namespace

int GetWidth(QBannerAdSize size) { return ReadSide(size, 0, "width"); }

int GetHeight(QBannerAdSize size) { return ReadSide(size, 1, "height"); }

// The inner picks settle the column and the outer one the row: Top with Right gives TopRight. In
// the middle row the horizontal position is ignored, so Center with Left is still Center.
AdMob::Position ToGoogleAdMobPosition(const BannerAdSizePosition& place) {
  using enum AdMob::Position;
  return Pick(place.VerticalPosition, Pick(place.HorizontalPosition, TopLeft, Top, TopRight),
              Center, Pick(place.HorizontalPosition, BottomLeft, Bottom, BottomRight));
}

// Both _320x50 and an unsupported size such as _468x60 give Banner, but only the second is logged.
Vungle::BannerSize ToVungleBannerAdSize(QBannerAdSize size) {
  switch (size) {
    case QBannerAdSize::_300x50: return Vungle::BannerSize::Short;
    case QBannerAdSize::_320x50: return Vungle::BannerSize::Banner;
    case QBannerAdSize::_300x250: return Vungle::BannerSize::MediumRectangle;
    case QBannerAdSize::_728x90: return Vungle::BannerSize::Leaderboard;
    default:
      Log::Warning("Vungle don't support this ad size, default size will be used instead!");
      return Vungle::BannerSize::Banner;
  }
}

// Nested as for AdMob, with Centered for the whole middle row.
Vungle::BannerPosition ToVungleBannerPosition(QVerticalPosition vPos, QHorizontalPosition hPos) {
  using enum Vungle::BannerPosition;
  return Pick(vPos, Pick(hPos, TopLeft, TopCenter, TopRight), Centered,
              Pick(hPos, BottomLeft, BottomCenter, BottomRight));
}

// The Windows store takes each axis separately, so no nesting is needed and the middle row keeps
// its left and right.
WindowsStoreAds::Vertical ToWSAAdVerticalPlacement(QVerticalPosition vPos) {
  using enum WindowsStoreAds::Vertical;
  return Pick(vPos, Top, Center, Bottom);
}

WindowsStoreAds::Horizontal ToWSAAdHorizontalPlacement(QHorizontalPosition hPos) {
  using enum WindowsStoreAds::Horizontal;
  return Pick(hPos, Left, Center, Right);
}

// Callers that may hold Unknown or Null must sort them out first, as AdUnit::ServesThisDevice
// does.
platform::RuntimePlatform ToRuntimePlatform(QOperatingSystem operatingSystem) {
  switch (operatingSystem) {
    case QOperatingSystem::Windows: return platform::RuntimePlatform::WSAPlayerX64;
    case QOperatingSystem::Android: return platform::RuntimePlatform::Android;
    case QOperatingSystem::iOS: return platform::RuntimePlatform::IOS;
    default: throw std::invalid_argument(NameOf(operatingSystem) + " Unsupported platform!");
  }
}

}  // namespace lollimar::BannerAdsUtils
