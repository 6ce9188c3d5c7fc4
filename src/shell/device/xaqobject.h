// Answers questions about the device and the platform, and announces turns of the screen.
#pragma once

#include <optional>
#include <string>

#include "engine/core/scene.h"
#include "engine/core/scene_static.h"
#include "platform/device.h"
#include "platform/display.h"
#include "shell/device/device_enums.h"

namespace lollimar {

class XAQOBJECT : public Component {
 public:
  enum class UWPRuntimePlatform {
    NotUWP = 0,
    WSAPlayerX86 = 18,
    WSAPlayerX64 = 19,
    WSAPlayerARM = 20,
    WSAPlayerARM64 = 99,
  };
  struct ScreenCurrentResolution {
    int width;
    int height;
    bool operator==(const ScreenCurrentResolution&) const = default;
  };

  static inline LazyHandle<XAQOBJECT> main;

  static bool IsDesktop();
  static QDeviceType CurrentDeviceType();
  // The platform as ad units know it: one of Android, IOS and WSAPlayerX64, or none.
  static std::optional<platform::RuntimePlatform> SimplifiedApplicationPlatform();
  static UWPRuntimePlatform CurrentUWPRuntimePlatform();
  static std::string ApplicationPlatformString();
  static bool IsWindows10();
  static int Windows10Build();  // 0 when unknown
  static bool IsWindowsUniversal();
  static bool IsHuaweiAppGallery();
  static bool SupportsAccelerometer();

  // The window is the game's whole screen, so this is the window's size.
  static ScreenCurrentResolution CurrentResolution() { return resolution_; }
  static QDeviceOrientation currentDeviceOrientation();
  static float GetScreenPhysicalSize();  // the diagonal, in inches
  static void SetScreenOrientation();
  // The initials of the way the screen is turned: "P" or "LL".
  static std::string GetScreenOrientation();

 private:
  void OnCreate() override;
  void OnStart() override { SetScreenOrientation(); }
  void OnUpdate() override;

  static inline SceneStatic<ScreenCurrentResolution> resolution_;
  QDeviceOrientation lastOrientation_{};
};

}  // namespace lollimar
