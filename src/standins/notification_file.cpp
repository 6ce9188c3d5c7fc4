/*
 * Keeps scheduled notifications in memory and mirrors them in a JSON file, so that they outlast
 * the run. The constructor reads the file, and each change writes the whole list again through
 * Store. Poll moves those that are due from scheduled_ to shown_ and logs them in place of a real
 * notification.
 */
#include "standins/notification_file.h"

#include "engine/core/log.h"
#include "engine/data/date_time.h"
#include "engine/data/json.h"
#include "platform/clock.h"
#include "platform/files.h"

namespace lollimar {
namespace {

using platform::LocalNotification;

Json ToJson(const LocalNotification& notification) {
  Json userData = Json::NewObject();
  for (const auto& [key, value] : notification.userData) userData.Set(key, value);
  return Json::NewObject()
      .Set("id", notification.id)
      .Set("trigger", FormatIso(InUtc(notification.trigger)) + "Z")
      .Set("title", notification.title)
      .Set("text", notification.text)
      .Set("userData", userData)
      .Set("profile", notification.profile)
      .Set("badge", notification.badge);
}

LocalNotification FromJson(const Json& json) {
  const std::optional<CivilTime> trigger = ParseIso(json["trigger"].AsString());
  // Expected must not return here, since the trigger is read just below.
  if (!trigger) json["trigger"].Expected("a date and time");
  LocalNotification notification{
      .id = json["id"].AsInt(),
      .trigger = std::chrono::floor<std::chrono::seconds>(FromUtc(*trigger))};
  json.Read("title", notification.title);
  json.Read("text", notification.text);
  for (const auto& [key, value] : json["userData"].Members()) {
    notification.userData[key] = value.AsString();
  }
  json.Read("profile", notification.profile);
  json.Read("badge", notification.badge);
  return notification;
}

}  // namespace

NotificationFile::NotificationFile(platform::Files& files, const platform::Clock& clock)
    : files_(files), clock_(clock) {
  try {
    // A missing file counts as an empty list. The first bad entry ends the reading with a warning,
    // and the entries before it stay.
    for (const Json& entry : Json::Parse(files.Read(kFileName).value_or("[]"), kFileName).Items()) {
      const LocalNotification notification = FromJson(entry);
      scheduled_[notification.id] = notification;
    }
  } catch (const DataError& error) {
    Log::Warning("{}", error.what());
  }
}

void NotificationFile::Schedule(const LocalNotification& notification) {
  // A notification with the same id is replaced.
  scheduled_[notification.id] = notification;
  Store();
}

void NotificationFile::Cancel(int id) {
  // An unknown id leaves the file alone.
  if (scheduled_.erase(id) > 0) Store();
}

void NotificationFile::CancelAll() {
  scheduled_.clear();
  Store();
}

void NotificationFile::Poll() {
  if (scheduled_.empty()) return;
  // Compared in whole seconds: a trigger at 12:00:05 is due from 12:00:05 on. Those that fell due
  // between runs are delivered by the first Poll.
  const auto now = std::chrono::floor<std::chrono::seconds>(clock_.UtcNow());
  const auto delivered = std::erase_if(scheduled_, [&](const auto& entry) {
    const auto& [id, notification] = entry;
    if (notification.trigger > now) return false;
    Log::Info("Notification stand-in: {}: {}", notification.title, notification.text);
    // Copied before erase_if removes the entry.
    shown_[id] = notification;
    return true;
  });
  if (delivered > 0) Store();
}

void NotificationFile::Store() const {
  Json all = Json::NewArray();
  for (const auto& [id, notification] : scheduled_) all.Push(ToJson(notification));
  // A failed write is only logged; the list in memory stands, and the next Store writes all of it
  // again.
  if (!files_.Write(kFileName, all.Dump(2))) Log::Warning("Could not write {}", kFileName);
}

}  // namespace lollimar
