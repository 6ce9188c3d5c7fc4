// Enumerations shared by the device facts, the ad units and the social login. The gaps are real:
// the numbers are part of the data.
#pragma once

namespace lollimar {

enum class QDeviceType { Unknown, Handheld, Console, Desktop, Holographic, VR, Any };
enum class QDeviceOrientation { Unknown = 0, Portrait = 1, Landscape = 7, Any = 8, Square = 9 };
enum class QOperatingSystem {
  Unknown = 0,
  Windows = 1,
  Android = 2,
  iOS = 3,
  WebGL = 4,
  DesktopMacOS = 6,
  Any = 7,
  Null = 10,
};
enum class QOperatingSystemVersion {
  Windows10,
  Windows81,
  WindowsPhone81,
  Android5,
  Android6,
  Android7,
  Android8,
  Android9,
  Android10,
  Android11,
  Android12,
  iOS9,
  iOS11,
  iOS12,
  iOS13,
  Null = 20,
};
enum class QCondition { No, Yes, Auto };
enum class QSocialNetworks { Facebook, Twitter };

}  // namespace lollimar
