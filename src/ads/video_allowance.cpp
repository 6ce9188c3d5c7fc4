/*
 * Counts rewarded videos per session and per UTC day, keeping the day's count in preferences so
 * that it survives a restart.
 */
#include "ads/video_allowance.h"

#include "engine/data/date_time.h"
#include "engine/services/preferences.h"

namespace lollimar {

void VideoAllowance::CheckVideoAdsLimit() {
  const CivilTime today = InUtc(UtcNow()).Date();
  const std::string storedDay = Prefs().GetString(kDayKey, FormatRfc1123(today));
  // Only an earlier stored day resets the count. With no day stored, today stands in and nothing
  // is reset.
  const bool newDay = ParseRfc1123(storedDay).value_or(CivilTime()).Date() < today;

  _videoRewardShownCountTotal = newDay ? 0 : Prefs().GetInt(kDayCountKey);
  Prefs().SetString(kDayKey, newDay ? FormatRfc1123(today) : storedDay);
  Prefs().SetInt(kDayCountKey, _videoRewardShownCountTotal);
}

void VideoAllowance::CountVideo() {
  ++_videoRewardShownCountSession;
  Prefs().SetInt(kDayCountKey, ++_videoRewardShownCountTotal);
  Prefs().Save();
}

}  // namespace lollimar
