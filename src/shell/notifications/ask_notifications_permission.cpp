/*
 * Decides between the permission question and the prize wheel, counting in Prefs how often the
 * question was put. ShowPanel picks one, and Answer always ends on the wheel.
 */
#include "shell/notifications/ask_notifications_permission.h"

#include "engine/services/preferences.h"
#include "engine/services/screen.h"
#include "shell/notifications/notifications.h"

namespace lollimar {
namespace {

constexpr const char* kTimesAskedKey = "NotificationsPermissionIsShown";
constexpr int kMostTimesAsked = 3;

}  // namespace

void AskNotificationsPermission::ShowPanel() {
  const int asked = Prefs().GetInt(kTimesAskedKey);
  const bool ask =
      RunsOnIOS() &&
      (asked == 0 || (!Notifications::IsNotificationsAllowedForiOS() && asked < kMostTimesAsked));
  // Counted as the question opens, so closing the game without an answer uses up one of the three.
  if (ask) Prefs().SetInt(kTimesAskedKey, asked + 1);
  Show(ask);
}

void AskNotificationsPermission::Answer(bool allowed) {
  if (allowed) Notifications::main->InitializeNotifications(true);
  Show(false);
}

void AskNotificationsPermission::Show(bool question) const {
  permissionPanel->SetActive(question);
  if (prizeWheel) prizeWheel->SetActive(!question);
}

}  // namespace lollimar
