/*
 * Gathers facts about a Linux machine from system files, uname and the environment, and hands
 * links to the desktop's opener. Facts that cannot be read become empty or get a plain substitute.
 * Opening a link does not wait: OpenUrl starts a process and remembers its id, and Poll must be
 * called later to collect the finished ones.
 */
#include "desktop/system_device.h"

#include <sodium.h>
#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cctype>
#include <cstring>
#include <fstream>

#include "engine/core/log.h"
#include "engine/data/strings.h"

namespace lollimar::desktop {
namespace {

constexpr long kBytesPerMegabyte = 1024L * 1024;

// What follows the label on the first line of the file that begins with it.
std::string ReadField(const char* path, std::string_view label = {}) {
  std::ifstream file(path);
  // A file that cannot be opened yields no lines and so an empty result. With an empty label the
  // first line matches.
  for (std::string line; std::getline(file, line);) {
    if (!line.starts_with(label)) continue;
    // Skips what separates label and value: "model name", a tab, a colon and a space before "X"
    // leave just "X". Surrounding quotes go as well.
    const std::size_t first = line.find_first_not_of(" \t:=\"", label.size());
    if (first == std::string::npos) break;
    return line.substr(first, line.find_last_not_of(" \t\"") + 1 - first);
  }
  return {};
}

// The machine id is private to the machine, so only a digest that is this game's own leaves it.
std::string UniqueId(const std::string& hostName) {
  std::string identity = ReadField("/etc/machine-id");
  if (identity.empty()) identity = ReadField("/var/lib/dbus/machine-id");
  // "localhost" is a name that many machines share, so it cannot tell one from another.
  if (identity.empty() && hostName != "localhost") identity = hostName;
  if (identity.empty() || sodium_init() < 0) return {};

  // The user id gives each account on a machine an id of its own. Any change to this text changes
  // the id of every installation.
  const std::string text = fmt::format("lollimar device id:{}:{}", identity, getuid());
  std::array<unsigned char, 16> digest{};
  crypto_generichash(digest.data(), digest.size(),
                     reinterpret_cast<const unsigned char*>(text.data()), text.size(), nullptr, 0);
  std::string id;
  // Two digits to a byte, leading zero included, make the id 32 characters long.
  for (const unsigned char byte : digest) id += fmt::format("{:02x}", byte);
  return id;
}

std::string SystemLanguage() {
  for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    // The first variable that is set decides, even if it yields only the fallback "en".
    if (value == nullptr || value[0] == '\0') continue;
    const std::string_view locale = value;  // "ar_EG.UTF-8", or "C"
    // "ar_EG.UTF-8" is cut to "ar", and a LANGUAGE list such as "de:en" to its first entry. "C" is
    // not two letters long and becomes "en".
    const std::string_view code = locale.substr(0, locale.find_first_of("_.@:-"));
    return code.size() == 2 ? ToLower(code) : "en";
  }
  return "en";
}

// Anything else the opener would take for an option or for a local file to run.
bool IsLink(const std::string& url) {
  const std::size_t colon = url.find(':');
  // The colon must come before any slash, so "./a:b" is refused. With no slash at all find returns
  // npos, which is greater than any position, so "mailto:x" passes.
  return colon != std::string::npos && std::isalpha(static_cast<unsigned char>(url[0])) &&
         url.find('/') > colon && ToLower(url.substr(0, colon)) != "file";
}

}  // namespace

platform::DeviceFacts ReadMachineFacts() {
  // Zeroed, so that the fields are empty strings should uname fail.
  utsname system{};
  uname(&system);

  platform::DeviceFacts facts;
  facts.operatingSystem = Trim(fmt::format("{} {} {}", system.sysname, system.release,
                                           ReadField("/etc/os-release", "PRETTY_NAME")));
  facts.operatingSystemFamily = "Linux";
  facts.model = ReadField("/sys/class/dmi/id/product_name");
  if (facts.model.empty()) facts.model = "PC";
  facts.name = system.nodename;
  facts.processor = ReadField("/proc/cpuinfo", "model name");
  if (facts.processor.empty()) facts.processor = system.machine;
  facts.uniqueId = UniqueId(facts.name);
  facts.language = SystemLanguage();
  facts.memoryMegabytes =
      static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) / kBytesPerMegabyte);
  return facts;
}

void SystemDevice::OpenUrl(const std::string& url) {
  if (!IsLink(url)) {
    Log::Warning("Not a link, so not opened: {}", url);
    return;
  }
  std::string program = "xdg-open";
  std::string link = url;
  // The argument list takes pointers to mutable characters, hence the local string copies. The
  // null pointer ends it.
  const std::array<char*, 3> arguments{program.data(), link.data(), nullptr};

  // In a session of its own, the browser outlives the game and the terminal that started it.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
  pid_t opener = 0;
  // posix_spawnp returns the error number itself, which is why strerror below is given this result
  // and not errno.
  const int failure =
      posix_spawnp(&opener, program.c_str(), nullptr, &attributes, arguments.data(), environ);
  posix_spawnattr_destroy(&attributes);

  if (failure == 0) {
    // Kept until Poll has waited for it; a finished child that nobody waits for stays in the
    // process table.
    openers_.push_back(opener);
  } else {
    Log::Warning("Could not start {} to open a link: {}", program, std::strerror(failure));
  }
}

void SystemDevice::Poll() {
  std::erase_if(openers_, [](pid_t opener) {
    int status = 0;
    // WNOHANG makes waitpid return 0 at once for an opener still running, which stays listed. If
    // the wait itself fails, status is still 0 and the entry goes without a warning.
    if (waitpid(opener, &status, WNOHANG) == 0) return false;
    if (status != 0) Log::Warning("The system could not open a link");
    return true;
  });
}

}  // namespace lollimar::desktop
