/*
 * Builds the facts the game sees by starting from the real machine and overwriting only what the
 * chosen platform changes.
 */
#include "app/device_profiles.h"

#include "app/installation.h"

namespace lollimar {
namespace {

using platform::DeviceFacts;
using platform::RuntimePlatform;

constexpr int kPhoneMemoryMegabytes = 4096;

// Fields not set here, such as the language, keep the machine's values.
void MakePhone(DeviceFacts& facts, RuntimePlatform platform, std::string operatingSystem) {
  facts.platform = platform;
  facts.kind = platform::DeviceKind::Handheld;
  facts.operatingSystem = std::move(operatingSystem);
  facts.operatingSystemFamily = "Other";
  facts.model = "Generic Phone";
  facts.processor = "ARM64";
  facts.memoryMegabytes = kPhoneMemoryMegabytes;
  facts.accelerometer = true;
}

}  // namespace

DeviceFacts DeviceProfile(const Options& options, DeviceFacts machine) {
  DeviceFacts facts = std::move(machine);
  facts.appVersion = GameVersion();
  facts.engineVersion = GameVersion();
  // Set for every platform, not just Android.
  facts.androidStore = options.store;
  // Without --language the machine's own language stays.
  if (!options.language.empty()) facts.language = options.language;

  switch (options.platform) {
    case Platform::Linux: break;
    case Platform::Android:
      MakePhone(facts, RuntimePlatform::Android, "Android 12 (API 31)");
      break;
    case Platform::IOS: MakePhone(facts, RuntimePlatform::IOS, "iOS 13.7"); break;
    // Unlike the phones, this profile keeps the machine's kind, model, processor and memory.
    case Platform::WindowsStore:
      facts.platform = RuntimePlatform::WSAPlayerX64;
      facts.operatingSystem = "Windows 10 (10.0.19045) 64-bit";
      facts.operatingSystemFamily = "Windows";
      break;
  }
  return facts;
}

}  // namespace lollimar
