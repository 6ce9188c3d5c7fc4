// Turns the catalogue's sizes, positions and systems into pixels and into each network's codes.
#pragma once

#include "ads/units/ad_units.h"
#include "platform/admob.h"
#include "platform/device.h"
#include "platform/vungle.h"
#include "platform/windows_store_ads.h"

namespace lollimar::BannerAdsUtils {

// 0 when the network chooses the size.
int GetWidth(QBannerAdSize size);
int GetHeight(QBannerAdSize size);

platform::AdMob::Position ToGoogleAdMobPosition(const BannerAdSizePosition& place);
// A size that Vungle lacks is logged, and gives its usual banner.
platform::Vungle::BannerSize ToVungleBannerAdSize(QBannerAdSize size);
platform::Vungle::BannerPosition ToVungleBannerPosition(QVerticalPosition vPos,
                                                        QHorizontalPosition hPos);
platform::WindowsStoreAds::Vertical ToWSAAdVerticalPlacement(QVerticalPosition vPos);
platform::WindowsStoreAds::Horizontal ToWSAAdHorizontalPlacement(QHorizontalPosition hPos);

// Throws std::invalid_argument for any system but Windows, Android and iOS.
platform::RuntimePlatform ToRuntimePlatform(QOperatingSystem operatingSystem);

}  // namespace lollimar::BannerAdsUtils
