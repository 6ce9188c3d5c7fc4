/*
 * Composes a feedback mail as a mailto link and hands it to the platform to open. Recipient,
 * subject and body are each prepared apart, and SendEmail joins them. The server's contact
 * address, kept in the preferences, wins over supportAddress only if it passes a strict check,
 * because the recipient goes into the link unencoded. Subject and body are free text and are
 * URL-encoded instead.
 */
#include "shell/services/email_handler.h"

#include <algorithm>
#include <cctype>

#include "engine/core/log.h"
#include "engine/data/strings.h"
#include "engine/services/preferences.h"
#include "engine/services/screen.h"
#include "server/server_keys.h"
#include "shell/device/device_names.h"
#include "shell/device/xaqobject.h"
#include "shell/startup/qgame_manager.h"

namespace lollimar {
namespace {

// Empty text fails, so an address needs something on both sides of its @. The cast matters because
// isalnum is undefined for negative char values, which bytes above 127 can give.
bool IsMadeOf(const std::string& text, std::string_view punctuation) {
  return !text.empty() && std::ranges::all_of(text, [punctuation](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || Contains(punctuation, {&c, 1});
  });
}

// Anything more could add recipients, headers or attachments to the link.
bool IsPlainAddress(const std::string& address) {
  const std::vector<std::string> parts = Split(address, '@');
  return parts.size() == 2 && IsMadeOf(parts[0], "._+-") && IsMadeOf(parts[1], ".-") &&
         Contains(parts[1], ".");
}

std::string Recipient() {
  std::string fromServer = Trim(Prefs().GetString(ServerKey::kContactEmail));
  if (IsPlainAddress(fromServer)) return fromServer;
  if (!fromServer.empty()) Log::Warning("The server's contact address is not a plain address");
  return *EmailHandler::supportAddress;
}

bool IsKnown(const std::string& fact) {
  return !fact.empty() && !Contains(fact, "unknown") && !Contains(fact, "null");
}

// A model is put in front only when it is known and differs from the name: model "X1" with name
// "Tab" gives "X1 Tab", while "Tab" with "Tab" gives just "Tab".
std::string DeviceText(const platform::DeviceFacts& device) {
  const bool modelAdds = IsKnown(device.model) && device.model != device.name;
  return (modelAdds ? device.model + " " : "") + (IsKnown(device.name) ? device.name : "");
}

std::string Body(const platform::DeviceFacts& device) {
  return fmt::format(
      "Feedback:\n\n\n\nMy device details:\nOS: {}\nDevice Model: {}\nDevice Architecture: {}\n"
      "Device Resolution: {} {} {}x{}\nDevice Memory: {}\nDevice Langtuage: {}\nEngine: {}\n{}/{}.",
      device.operatingSystem, DeviceText(device), device.processor,
      XAQOBJECT::GetScreenPhysicalSize(), XAQOBJECT::GetScreenOrientation(), Screen::Width(),
      Screen::Height(), device.memoryMegabytes, LanguageInitials(), device.engineVersion,
      device.uniqueId, Prefs().GetString(ServerKey::kUserId));
}

}  // namespace

void EmailHandler::SendEmail() {
  const platform::DeviceFacts& device = DeviceInfo();
  const std::string subject = "Feedback: " + QGameManager::GameName() + " v" + device.appVersion;
  Use<platform::Device>().OpenUrl("mailto:" + Recipient() + "?subject=" + UrlEncode(subject) +
                                  "&body=" + UrlEncode(Body(device)));
}

}  // namespace lollimar
