// The vocabulary of advertising. The names are data: the catalogue, analytics and the store's
// statistics all spell them out.
#pragma once

#include "engine/data/enum_names.h"

namespace lollimar {

enum class QAdsProvider { Microsoft, AdDuplex, Vungle, AdMob, Tappx, Null };
enum class QAdType { Banner, Inerstitial, VideoReward };
enum class QBannerAdSize {
  _160x600,
  _300x50,
  _320x50,
  _300x250,
  _300x600,
  _640x100,
  _728x90,
  AdDuplexAuto,
  AdMobSmartBanner,
  _320x100,
  _468x60,
  _768x128
};
enum class QVerticalPosition { Top, Center, Bottom };
enum class QHorizontalPosition { Left, Center, Right };
enum class AdsDataType { BannerAdsData, InterstitialAdsData, VideoRewardAdsData };
enum class QAndroidAdsProvider { AdWords, Vungle, Amazon, Null = 10 };
enum class QiOSAdsProvider { AdWords, Vungle, Null = 10 };

EnumNames<QAdsProvider> NamesOf(QAdsProvider);
EnumNames<QAdType> NamesOf(QAdType);
EnumNames<QBannerAdSize> NamesOf(QBannerAdSize);
EnumNames<QVerticalPosition> NamesOf(QVerticalPosition);
EnumNames<QHorizontalPosition> NamesOf(QHorizontalPosition);

}  // namespace lollimar
