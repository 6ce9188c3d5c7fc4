// Facts about the device and the installed game, which choose the game's code paths.
#pragma once

#include <string>

#include "platform/service.h"

namespace lollimar::platform {

enum class RuntimePlatform {
  LinuxPlayer,
  MacPlayer,
  WindowsPlayer,
  WebGLPlayer,
  Android,
  IOS,
  WSAPlayerX86,
  WSAPlayerX64,
  WSAPlayerARM,
};
enum class DeviceKind { Unknown, Handheld, Console, Desktop };
enum class AndroidStore { Play = 0, Galaxy = 1, Amazon = 2, Huawei = 3 };

struct DeviceFacts {
  RuntimePlatform platform = RuntimePlatform::LinuxPlayer;
  DeviceKind kind = DeviceKind::Desktop;
  AndroidStore androidStore = AndroidStore::Play;
  std::string operatingSystem;
  std::string operatingSystemFamily;
  std::string model;
  std::string name;
  std::string processor;
  std::string uniqueId;
  std::string language = "en";  // the system's, as a two-letter code
  int memoryMegabytes = 0;
  int pointerBytes = sizeof(void*);
  bool accelerometer = false;

  std::string productName = "Lollimar Story";
  std::string appVersion;  // "1.2.3"
  std::string engineVersion;

  bool mobile() const { return kind == DeviceKind::Handheld; }
};

class Device : public Service {
 public:
  virtual const DeviceFacts& facts() const = 0;
  // Hands a web, store or mail link to the system.
  virtual void OpenUrl(const std::string& url) = 0;
};

}  // namespace lollimar::platform
