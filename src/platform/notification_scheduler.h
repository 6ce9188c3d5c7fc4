// The system's local notifications, which it shows at their time whether or not the game runs.
#pragma once

#include <chrono>
#include <map>
#include <string>

#include "platform/service.h"

namespace lollimar::platform {

struct LocalNotification {
  int id = 0;
  std::chrono::sys_seconds trigger;
  std::string title;
  std::string text;
  std::map<std::string, std::string> userData;
  std::string profile;
  int badge = 0;
};

class NotificationScheduler : public Service {
 public:
  // Comes before any other call. Ids are the caller's, and received notifications the system's.
  virtual void Initialize() = 0;
  // Replaces a scheduled notification of the same id.
  virtual void Schedule(const LocalNotification& notification) = 0;
  // Hiding takes away what is already on show; cancelling, what is still to come.
  virtual void Hide(int id) = 0;
  virtual void Cancel(int id) = 0;
  virtual void HideAll() = 0;
  virtual void CancelAll() = 0;
};

}  // namespace lollimar::platform
