// Counts the rewarded videos watched to their end: in this run, and on this day by UTC.
#pragma once

namespace lollimar {

// A video that has not reported its end after this long is no longer waited for.
inline constexpr float kLongestVideoSeconds = 90;

class VideoAllowance {
 public:
  static constexpr const char* kDayCountKey = "videoRewardShownCountTotal";
  static constexpr const char* kDayKey = "videoRewardDateTime";

  // Takes up the stored count, or starts a new one on a new day. A run that lasts past midnight
  // goes on counting against the day it began on.
  void CheckVideoAdsLimit();
  void CountVideo();
  bool Within(int runLimit, int dayLimit) const {
    return _videoRewardShownCountSession < runLimit && _videoRewardShownCountTotal < dayLimit;
  }

 private:
  int _videoRewardShownCountSession = 0;
  int _videoRewardShownCountTotal = 0;
};

}  // namespace lollimar
