/*
 * Decides from times kept in the preferences whether a spin is ready, and keeps the multiplier of
 * the daily streak. A spin, a restore, a changed ceiling and the arrival of internet time all lead
 * to updateSpinWheelState, which evaluates the stored wait and sends the result to its listeners.
 * While a wait runs, a routine renews the countdown each second, and evaluates again when the wait
 * is over or internet time is lost.
 */
#include "profile/wheel/spin_wheel_manager.h"

#include <fmt/format.h>

#include "engine/data/strings.h"
#include "engine/services/localization.h"
#include "engine/services/preferences.h"
#include "events/events_mngr.h"
#include "profile/prefs_mngr.h"
#include "shell/notifications/notifications.h"
#include "shell/startup/qgame_manager.h"
#include "shell/time/internet_time.h"

namespace lollimar {
namespace {

constexpr const char* kMultiplierKey = "SpnMtpl";
constexpr const char* kCeilingKey = "SpnMaxMtpl";
constexpr const char* kNextSpinKey = "NSpnReDT";
constexpr const char* kStreakDayKey = "LSpnReDT";
constexpr const char* kStreakDayInUtcKey = "LSpnReDTUtc";
constexpr const char* kEverWaitedKey = "SSPn_RWDOK";
constexpr const char* kLastPressKey = "BonusWheelDate";  // prefixed

constexpr float kHoursAfterSpin = 24;
constexpr float kHoursAfterRestore = 6;
constexpr double kSecondsPerHour = 3600;
constexpr std::chrono::days kDay{1};
constexpr int kLongestStreakDays = 3;

void StoreNextSpin(Instant time) { Prefs().SetString(kNextSpinKey, FormatRfc1123(InUtc(time))); }
// In UTC, so that the streak's age is the real time since, in any zone and across a change of the
// clocks. A day stored without the mark was written on the device's clock, and is read so.
void StoreStreakDay(Instant time) {
  Prefs().SetString(kStreakDayKey, FormatGeneral(InUtc(time)));
  Prefs().SetBool(kStreakDayInUtcKey, true);
}
Instant StreakDayInstant(const CivilTime& day) {
  return Prefs().GetBool(kStreakDayInUtcKey) ? FromUtc(day) : FromLocalZone(day);
}

// Whole days are not shown.
std::string Countdown(Ticks left) {
  // The remainder after whole days is cut to seconds: 25 hours and 61.9 seconds show as 01:01:01.
  const std::chrono::hh_mm_ss parts(std::chrono::floor<std::chrono::seconds>(left % kDay));
  return fmt::format("{:02}:{:02}:{:02}", parts.hours().count(), parts.minutes().count(),
                     parts.seconds().count());
}

void RemindAt(Instant time) {
  std::string text = Translate("Notifications/SpinReady01");
  text = ReplaceAll(ReplaceAll(ReplaceAll(text, "{0}", "🎉"), "{1}", "🎁"), "{2}", "🍭");
  Notifications::ScheduleNotification(QGameManager::GameNameLocalized(), text, time,
                                      /*tryToUseInternetTime=*/false,
                                      /*registerOnApplicationQuit=*/true,
                                      /*isSpinRewardNotification=*/false);
}

}  // namespace

void SpinWheelManager::OnCreate() {
  if (!main.Claim(*this)) return;
  if (Prefs().GetInt(kMultiplierKey) < 1) SetRewardMultiplicator(1);
  EventsMngr::OnInternetTimeReady.Subscribe(this, &SpinWheelManager::updateSpinWheelState);
  EventsMngr::OnDataRestored.Subscribe(this, &SpinWheelManager::EventsMngr_OnDataRestored);
  OnMaxRewardMultiplicatorUpdated.Subscribe(this, [this] {
    // A ceiling that drops below the current multiplier starts the streak again at 1, rather than
    // cutting it to the new ceiling.
    if (MaxRewardMultiplicator() < RewardMultiplicator()) SetRewardMultiplicator(1);
    updateSpinWheelState();
  });
}

int SpinWheelManager::RewardMultiplicator() { return Prefs().GetInt(kMultiplierKey, 1); }

void SpinWheelManager::SetRewardMultiplicator(int value) { Prefs().SetInt(kMultiplierKey, value); }

int SpinWheelManager::MaxRewardMultiplicator() {
  return Prefs().GetInt(kCeilingKey, main->_maxRewardMultiplicator);
}

void SpinWheelManager::SetMaxRewardMultiplicator(int value) {
  if (value > main->_maxLimit) return;
  main->_maxRewardMultiplicator = value;
  Prefs().SetInt(kCeilingKey, value);
  main->OnMaxRewardMultiplicatorUpdated.Send();
}

void SpinWheelManager::updateSpinWheelState() {
  if (EnableSpinWheel()) Evaluate();
  OnSpinWheelReady.Send(*SpinWheelReady);
}

void SpinWheelManager::Evaluate() {
  // With neither key stored no wait has ever been set, so the first spin is ready even without
  // internet time. Once a wait has been asked for, kEverWaitedKey closes this way for good, also
  // if the next spin's time could not be stored.
  if (!Prefs().HasKey(kNextSpinKey) && !Prefs().HasKey(kEverWaitedKey)) {
    SetRewardMultiplicator(1);
    return Settle(true, Translate("Ready"));
  }
  const std::optional<Instant> now = InternetTime::InternetDateTime();
  if (!now) return Settle(false, kNoTimeText);
  // The streak is brought up to date before the wait is looked at, so a spin that turns out ready
  // already has its new multiplier.
  if (DailyIncrementReward()) incrementMultiplicator(*now);

  const std::optional<CivilTime> stored = ParseRfc1123(Prefs().GetString(kNextSpinKey));
  if (!stored) {
    // An unreadable time costs a full day's wait from now; calling it ready would give a spin for
    // a damaged entry.
    StoreNextSpin(*now + kDay);
    return Settle(false, kRepairedText);
  }
  nextSpin_ = FromUtc(*stored);
  if (nextSpin_ <= *now) return Settle(true, Translate("Ready"));
  SpinWheelReady = false;
  // A countdown that already runs reads nextSpin_ afresh on each step, so it follows a new time
  // and needs no second routine.
  if (!countdown_.running()) countdown_ = StartRoutine(updateRemainingTime());
}

void SpinWheelManager::Settle(bool ready, std::string text) {
  countdown_.Stop();
  SpinWheelReady = ready;
  WaitingTimeText = std::move(text);
}

Routine SpinWheelManager::updateRemainingTime() {
  for (auto now = InternetTime::InternetDateTime(); now && *now < nextSpin_;
       now = InternetTime::InternetDateTime()) {
    WaitingTimeText = Countdown(nextSpin_ - *now);
    co_await RealSeconds(1);
  }
  // Reached when the wait is over and also when internet time is lost; evaluating again tells the
  // two apart.
  updateSpinWheelState();
}

// The age of the stored day decides: under 24 hours nothing changes, from 24 to under 48 the
// streak goes on, and from 48 it falls back to 1. After a spin at 10:00, looking in at 11:00 the
// next day makes 25 hours, so a multiplier of 1 becomes 2 if the ceiling allows, and the day is
// stored anew so that this counts once. At the ceiling the next step leads back to 1.
void SpinWheelManager::incrementMultiplicator(Instant now) {
  const std::optional<CivilTime> streakDay = ParseGeneral(Prefs().GetString(kStreakDayKey));
  if (!streakDay) return;
  const Ticks age = now - StreakDayInstant(*streakDay);
  if (age >= 2 * kDay) {
    SetRewardMultiplicator(1);
  } else if (age >= kDay) {
    const int multiplier = RewardMultiplicator();
    SetRewardMultiplicator(multiplier < MaxRewardMultiplicator() ? multiplier + 1 : 1);
    StoreStreakDay(now);
  }
}

void SpinWheelManager::SetNextSprinDateTime() { setNextSprinDateTime(kHoursAfterSpin); }

void SpinWheelManager::EventsMngr_OnDataRestored() { setNextSprinDateTime(kHoursAfterRestore); }

void SpinWheelManager::setNextSprinDateTime(float hoursToAdd) {
  Prefs().SetBool(kEverWaitedKey, true);
  if (const std::optional<Instant> now = InternetTime::InternetDateTime()) {
    const Instant next = *now + FromSeconds(hoursToAdd * kSecondsPerHour);
    StoreNextSpin(next);
    // Stored before the evaluation below, which then finds an age near zero and leaves the
    // multiplier as it was for this spin.
    StoreStreakDay(*now);
    // No reminder once the multiplier has reached both the ceiling and three days: with a ceiling
    // of 1 or 2 each wait brings one, with a ceiling of 3 a multiplier of 3 does not.
    if (RewardMultiplicator() < std::max(MaxRewardMultiplicator(), kLongestStreakDays)) {
      RemindAt(next);
    }
  }
  // This save also writes the owed prize that SpinWheelReward::Spin has set just before, so the
  // wait and the debt are stored together.
  Prefs().Save();
  updateSpinWheelState();
}

void SpinWheelManager::SpinWheelClicked() {
  Prefs().SetString(PrefsMngr::Pref(kLastPressKey), FormatGeneral(InUtc(UtcNow())));
}

}  // namespace lollimar
