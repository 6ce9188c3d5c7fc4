// Local notifications: reminders that are scheduled when the player leaves the game, and withdrawn
// at the next start.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/scene.h"
#include "engine/data/date_time.h"

namespace lollimar {

namespace platform {
class NotificationScheduler;
}

class Notifications : public Component {
 public:
  enum class NotificationStatus { UserSettings = 0, Enabled = 1, Disabled = 3 };

  struct NotificationDetails {
    std::string Title;
    std::string Text;
    int Id = 0;
    Instant dateTime;
    bool TryToUseInternetTime = true;  // to judge whether its time is still ahead
    bool RegisterOnApplicationQuit = true;
  };

  static constexpr const char* kActivatedKey = "NotificationIsActivated";

  static inline LazyHandle<Notifications> main;

  bool removeOldNotificationsAtStartup = true;
  bool dontRemoveSpinRewardNotification = true;
  std::string profileName;
  NotificationStatus _notificationStatus = NotificationStatus::UserSettings;

  bool isNotificationEnabled() const;
  // The system is never asked, so this never says yes.
  static bool IsNotificationsAllowedForiOS() { return false; }

  // Nothing reaches the scheduler before this. On iOS it waits for the player's consent.
  void InitializeNotifications(bool iOSUserClick);

  // With registerOnApplicationQuit the notification is held back until the player leaves.
  static void ScheduleNotification(const std::string& title, const std::string& text, int id,
                                   Instant time, bool tryToUseInternetTime,
                                   bool registerOnApplicationQuit, bool isSpinRewardNotification);
  // The same, under the next free id.
  static void ScheduleNotification(const std::string& title, const std::string& text, Instant time,
                                   bool tryToUseInternetTime, bool registerOnApplicationQuit,
                                   bool isSpinRewardNotification);
  void TestNotification();

 private:
  void OnCreate() override;
  void OnFocus(bool focused) override;
  void OnQuit() override { StoreIds(); }

  void scheduleLolimarLivesNotification();
  void ScheduleNotificationOnQuit();
  void Remind(int id, Ticks delay, const char* term);
  void Schedule(const std::string& title, const std::string& text, int id, Instant time) const;

  void LoadIds();
  void ListId(int id);
  void StoreIds() const;
  Routine WithdrawingListed(int sparedId);
  Routine WithdrawingAll();

  platform::NotificationScheduler* scheduler_ = nullptr;  // null until initialised
  std::vector<int> toastIdList;                           // every id ever scheduled
  std::vector<NotificationDetails> queue_;
};

}  // namespace lollimar
