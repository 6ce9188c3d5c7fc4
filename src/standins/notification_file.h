// Stands in for the system's notification scheduler. The schedule is a file in the data folder, and
// a notification whose time has come becomes a line of the log.
#pragma once

#include "platform/notification_scheduler.h"

namespace lollimar {

namespace platform {
class Clock;
class Files;
}  // namespace platform

class NotificationFile : public platform::NotificationScheduler {
 public:
  using ById = std::map<int, platform::LocalNotification>;

  static constexpr const char* kFileName = "notifications.json";

  // An unreadable file counts as an empty schedule.
  NotificationFile(platform::Files& files, const platform::Clock& clock);

  const ById& scheduled() const { return scheduled_; }
  const ById& shown() const { return shown_; }
  bool initialized() const { return initialized_; }

  void Initialize() override { initialized_ = true; }
  void Schedule(const platform::LocalNotification& notification) override;
  void Hide(int id) override { shown_.erase(id); }
  void Cancel(int id) override;
  void HideAll() override { shown_.clear(); }
  void CancelAll() override;
  void Poll() override;

 private:
  void Store() const;

  platform::Files& files_;
  const platform::Clock& clock_;
  ById scheduled_;
  ById shown_;
  bool initialized_ = false;
};

}  // namespace lollimar
