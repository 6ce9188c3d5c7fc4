/*
 * Schedules local reminders as the player leaves and withdraws earlier ones shortly after the next
 * start. OnCreate loads the stored ids and, where consent allows, calls InitializeNotifications,
 * which obtains the scheduler; until then Schedule does nothing. Losing focus or quitting runs two
 * steps: the standing reminders about lives and absence, then the queue of notifications held back
 * by ScheduleNotification. Both add their ids to toastIdList, which is kept in Prefs because the
 * next run needs it to know what to withdraw.
 */
#include "shell/notifications/notifications.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/data/json.h"
#include "engine/data/strings.h"
#include "engine/services/localization.h"
#include "engine/services/preferences.h"
#include "engine/services/screen.h"
#include "events/events_mngr.h"
#include "platform/notification_scheduler.h"
#include "profile/item_ids.h"
#include "profile/profile_assistant.h"
#include "profile/saturating_add.h"
#include "shell/startup/project_parameters.h"
#include "shell/startup/qgame_manager.h"
#include "shell/time/internet_time.h"

namespace lollimar {
namespace {

using std::chrono::days;

constexpr const char* kIdsKey = "NotificationIdsList";
constexpr const char* kConsentKey = "iOSClickedYesForNotificationPermission";
constexpr const char* kSpinRewardIdKey = "SpinRewardNotificationID";
constexpr const char* kLastLeftKey = "LatestOpenedDateTime";

constexpr int kLivesFullId = 51;
constexpr int kComeBackId = 52;
constexpr int kWeeklyId = 53;
constexpr int kTestId = 59;

constexpr int kLivesFullOdds = 3;  // after the first, one such reminder in this many is sent
constexpr days kComeBackDelay{1};
constexpr days kComeBackAbsence{2};
constexpr days kWeeklyDelay{7};
constexpr std::chrono::seconds kTestDelay{15};
constexpr double kWithdrawListedDelaySeconds = 0.5;
constexpr double kWithdrawAllDelaySeconds = 0.8;

// One counter per reminder, so id 51 is counted under "FullLives51". EverSent only asks whether
// the key exists, which makes the first Remind for an id the one that changes its answer.
std::string CounterKey(int id) { return "FullLives" + std::to_string(id); }
bool EverSent(int id) { return Prefs().HasKey(CounterKey(id)); }

// A player who comes every day needs no call to come back.
bool ComeBackIsDue() {
  // The call is due when no leaving was recorded or this reminder has no counter yet. Otherwise
  // the previous leaving must be more than two days back: 47 hours is too recent, 49 hours is
  // enough. A stored time that cannot be parsed counts as not due.
  if (!Prefs().HasKey(kLastLeftKey) || !EverSent(kComeBackId)) return true;
  const std::optional<CivilTime> lastLeft = ParseRfc1123(Prefs().GetString(kLastLeftKey));
  return lastLeft && UtcNow() - FromUtc(*lastLeft) > kComeBackAbsence;
}

}  // namespace

void Notifications::OnCreate() {
  if (!main.Claim(*this)) return;
  // The ids must be in the list before InitializeNotifications, whose withdrawal routine walks it.
  LoadIds();
  if (!RunsOnIOS() || Prefs().HasKey(kConsentKey)) InitializeNotifications(false);
}

void Notifications::OnFocus(bool focused) {
  // Only the loss of focus matters. It is handled like quitting, because a game in the background
  // may get no later chance to schedule.
  if (focused) return;
  scheduleLolimarLivesNotification();
  ScheduleNotificationOnQuit();
}

bool Notifications::isNotificationEnabled() const {
  // With UserSettings the player's stored choice decides, and a player who never chose counts as
  // having agreed. The other states ignore that choice.
  if (_notificationStatus == NotificationStatus::UserSettings) {
    return Prefs().GetBool(kActivatedKey, true);
  }
  return _notificationStatus == NotificationStatus::Enabled;
}

void Notifications::InitializeNotifications(bool iOSUserClick) {
  // Consent is stored before the early return, so it is remembered for later starts even if
  // notifications are switched off or already initialised.
  if (RunsOnIOS() && iOSUserClick) Prefs().SetBool(kConsentKey, true);
  // A set scheduler_ marks the work as done. A second call would otherwise start another
  // withdrawal and subscribe the quit handlers twice.
  if (!isNotificationEnabled() || scheduler_ != nullptr) return;

  scheduler_ = &Use<platform::NotificationScheduler>();
  scheduler_->Initialize();
  if (removeOldNotificationsAtStartup) {
    // The spared id comes from Prefs because the spin reward was scheduled in an earlier run; -1
    // stands for none stored. Sparing works only by going through the listed ids, as
    // WithdrawingAll makes no exceptions.
    StartRoutine(dontRemoveSpinRewardNotification
                     ? WithdrawingListed(Prefs().GetInt(kSpinRewardIdKey, -1))
                     : WithdrawingAll());
  }
  EventsMngr::OnQuitGame.Subscribe(this, &Notifications::scheduleLolimarLivesNotification);
  EventsMngr::OnQuitGame.Subscribe(this, &Notifications::ScheduleNotificationOnQuit);
}

void Notifications::ScheduleNotification(const std::string& title, const std::string& text, int id,
                                         Instant time, bool tryToUseInternetTime,
                                         bool registerOnApplicationQuit,
                                         bool isSpinRewardNotification) {
  if (!main->isNotificationEnabled()) return;
  // Stored even when the notification is only queued, so that the next start can find the id to
  // spare.
  if (isSpinRewardNotification) Prefs().SetInt(kSpinRewardIdKey, id);
  if (registerOnApplicationQuit) {
    // A queued notification is not listed yet; ScheduleNotificationOnQuit lists its id when it
    // hands it over.
    main->queue_.push_back({title, text, id, time, tryToUseInternetTime});
    return;
  }
  main->Schedule(title, text, id, time);
  main->ListId(id);
  main->StoreIds();
}

void Notifications::ScheduleNotification(const std::string& title, const std::string& text,
                                         Instant time, bool tryToUseInternetTime,
                                         bool registerOnApplicationQuit,
                                         bool isSpinRewardNotification) {
  // The id is one more than the number of listed ids: 4 listed give 5. With 50 listed the result
  // would be 51, which is reserved, so 54 is used.
  int id = static_cast<int>(main->toastIdList.size()) + 1;
  // The list only grows, so in time its length would reach the ids of the standing reminders.
  if (id >= kLivesFullId && id <= kWeeklyId) id = kWeeklyId + 1;
  ScheduleNotification(title, text, id, time, tryToUseInternetTime, registerOnApplicationQuit,
                       isSpinRewardNotification);
}

void Notifications::TestNotification() {
  Schedule("Test Notification", "Test Notification Message!", kTestId, UtcNow() + kTestDelay);
}

void Notifications::scheduleLolimarLivesNotification() {
  if (!isNotificationEnabled()) return;
  if (const UserProfile* profile = ProfileAssistant::LoadedProfile()) {
    const int lives = profile->Item(ItemId::kLive);
    const int limit = ProjectParameters::main->lifes_limit();
    // Only a player with no lives left gets this one. The first time it is certain, because
    // EverSent is still false; after that a random draw decides.
    if (lives < 1 && (!EverSent(kLivesFullId) || Random::Range(0, kLivesFullOdds) == 1)) {
      const std::chrono::minutes refill(ProjectParameters::main->refilling_time());
      // Starting from zero lives, a full set takes one refill period per life: with 30 minutes and
      // a limit of 5, the reminder is set 150 minutes ahead.
      Remind(kLivesFullId, refill * limit, "Notifications/NotificationFullLives01");
    }
    if (lives < limit && ComeBackIsDue()) {
      Remind(kComeBackId, kComeBackDelay, "Notifications/NotificationFullLives02");
    }
  }
  Remind(kWeeklyId, kWeeklyDelay, "Notifications/NotificationFullLives03");
  // Must come after ComeBackIsDue, which compares with the previous leaving. Written earlier, the
  // absence would come out as about zero.
  Prefs().SetString(kLastLeftKey, FormatRfc1123(InUtc(UtcNow())));
  StoreIds();
}

void Notifications::ScheduleNotificationOnQuit() {
  if (!isNotificationEnabled()) return;
  for (const NotificationDetails& queued : queue_) {
    // Internet time guards against a device clock that was changed; if it is not available, the
    // device clock has to do.
    const Instant now = queued.TryToUseInternetTime
                            ? InternetTime::InternetDateTime().value_or(UtcNow())
                            : UtcNow();
    // A notification whose moment has passed is skipped. Entries stay in queue_, so a later
    // leaving hands over again, under the same id, those still ahead.
    if (queued.dateTime <= now) continue;
    Schedule(queued.Title, queued.Text, queued.Id, queued.dateTime);
    ListId(queued.Id);
  }
  StoreIds();
}

void Notifications::Remind(int id, Ticks delay, const char* term) {
  const std::string text = ReplaceAll(ReplaceAll(Translate(term), "{0}", "💖"), "{1}", "🍭");
  Schedule(QGameManager::GameNameLocalized(), text, id, UtcNow() + delay);
  // This creates the key that EverSent looks for. The count saturates instead of overflowing.
  Prefs().SetInt(CounterKey(id), SaturatingAdd(Prefs().GetInt(CounterKey(id)), 1));
  ListId(id);
}

void Notifications::Schedule(const std::string& title, const std::string& text, int id,
                             Instant time) const {
  // Still null on iOS until the player consents, and wherever notifications were disabled at the
  // start.
  if (scheduler_ == nullptr) return;
  // The trigger is cut down to whole seconds, so 10:00:05.9 becomes 10:00:05.
  scheduler_->Schedule({.id = id,
                        .trigger = std::chrono::floor<std::chrono::seconds>(time),
                        .title = title,
                        .text = text,
                        .userData = {{"notification_group_summary", QGameManager::GameShortName()}},
                        .profile = profileName,
                        .badge = 1});
}

void Notifications::LoadIds() {
  const std::string stored = Prefs().GetString(kIdsKey);
  if (IsBlank(stored)) return;
  try {
    // Going through ListId drops duplicates in the stored text. Unreadable data costs only a
    // warning, and the game starts with the ids listed up to that point.
    for (const Json& id : Json::Parse(stored, kIdsKey).Items()) ListId(id.AsInt());
  } catch (const DataError& error) {
    Log::Warning("{}", error.what());
  }
}

void Notifications::ListId(int id) {
  // Ids stay unique because the length of the list is used to derive the next one.
  if (std::ranges::count(toastIdList, id) == 0) toastIdList.push_back(id);
}

// Saved at once: a game in the background may be killed, and an unlisted id is never withdrawn.
void Notifications::StoreIds() const {
  Prefs().SetString(kIdsKey, Json(toastIdList).Dump());
  Prefs().Save();
}

Routine Notifications::WithdrawingListed(int sparedId) {
  co_await Seconds(kWithdrawListedDelaySeconds);
  // There is no co_await inside the loop, so the list cannot change while it is walked. Hide and
  // Cancel are both called because an id may already be on display or still be pending.
  for (const int id : toastIdList) {
    if (id == sparedId) continue;
    scheduler_->Hide(id);
    scheduler_->Cancel(id);
  }
}

Routine Notifications::WithdrawingAll() {
  co_await Seconds(kWithdrawAllDelaySeconds);
  scheduler_->HideAll();
  scheduler_->CancelAll();
}

}  // namespace lollimar
