/*
 * Ties the enumerators of advertising to the texts that stand for them in data. Each overload
 * ignores the value of its argument and is chosen by its type alone, so generic code can find the
 * table for whichever enum it handles. The tables are static and outlive the call. A new
 * enumerator needs a row here as well as its declaration.
 */
#include "ads/units/ad_enums.h"

namespace lollimar {

EnumNames<QAdsProvider> NamesOf(QAdsProvider /*any*/) {
  using enum QAdsProvider;
  // Null is written "NULL", so the text cannot be derived from the enumerator.
  static constexpr EnumName<QAdsProvider> kNames[]{{Microsoft, "Microsoft"}, {AdDuplex, "AdDuplex"},
                                                   {Vungle, "Vungle"},       {AdMob, "AdMob"},
                                                   {Tappx, "Tappx"},         {Null, "NULL"}};
  return kNames;
}

EnumNames<QAdType> NamesOf(QAdType /*any*/) {
  using enum QAdType;
  // The spelling "Inerstitial" is part of the data: with another text here, records that use this
  // one would no longer match.
  static constexpr EnumName<QAdType> kNames[]{
      {Banner, "Banner"}, {Inerstitial, "Inerstitial"}, {VideoReward, "VideoReward"}};
  return kNames;
}

EnumNames<QBannerAdSize> NamesOf(QBannerAdSize /*any*/) {
  using enum QBannerAdSize;
  // BannerAdsUtils reads pixels out of these texts, so "_728x90" must keep its underscore, its x
  // and the order of width and height. A text without the underscore, such as "AdMobSmartBanner",
  // means a size of 0.
  static constexpr EnumName<QBannerAdSize> kNames[]{{_160x600, "_160x600"},
                                                    {_300x50, "_300x50"},
                                                    {_320x50, "_320x50"},
                                                    {_300x250, "_300x250"},
                                                    {_300x600, "_300x600"},
                                                    {_640x100, "_640x100"},
                                                    {_728x90, "_728x90"},
                                                    {AdDuplexAuto, "AdDuplexAuto"},
                                                    {AdMobSmartBanner, "AdMobSmartBanner"},
                                                    {_320x100, "_320x100"},
                                                    {_468x60, "_468x60"},
                                                    {_768x128, "_768x128"}};
  return kNames;
}

EnumNames<QVerticalPosition> NamesOf(QVerticalPosition /*any*/) {
  using enum QVerticalPosition;
  // Center also names a horizontal position, and the separate overloads keep the two apart.
  static constexpr EnumName<QVerticalPosition> kNames[]{
      {Top, "Top"}, {Center, "Center"}, {Bottom, "Bottom"}};
  return kNames;
}

EnumNames<QHorizontalPosition> NamesOf(QHorizontalPosition /*any*/) {
  using enum QHorizontalPosition;
  static constexpr EnumName<QHorizontalPosition> kNames[]{
      {Left, "Left"}, {Center, "Center"}, {Right, "Right"}};
  return kNames;
}

}  // namespace lollimar
