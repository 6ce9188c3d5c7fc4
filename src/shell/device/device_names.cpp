#include "shell/device/device_names.h"

namespace lollimar {

EnumNames<QDeviceType> NamesOf(QDeviceType /*any*/) {
  using enum QDeviceType;
  static constexpr EnumName<QDeviceType> kNames[]{
      {Unknown, "Unknown"}, {Handheld, "Handheld"},       {Console, "Console"},
      {Desktop, "Desktop"}, {Holographic, "Holographic"}, {VR, "VR"},
      {Any, "Any"}};
  return kNames;
}

EnumNames<QDeviceOrientation> NamesOf(QDeviceOrientation /*any*/) {
  using enum QDeviceOrientation;
  static constexpr EnumName<QDeviceOrientation> kNames[]{{Unknown, "Unknown"},
                                                         {Portrait, "Portrait"},
                                                         {Landscape, "Landscape"},
                                                         {Any, "Any"},
                                                         {Square, "Square"}};
  return kNames;
}

EnumNames<QOperatingSystem> NamesOf(QOperatingSystem /*any*/) {
  using enum QOperatingSystem;
  static constexpr EnumName<QOperatingSystem> kNames[]{
      {Unknown, "Unknown"}, {Windows, "Windows"},           {Android, "Android"}, {iOS, "iOS"},
      {WebGL, "WebGL"},     {DesktopMacOS, "DesktopMacOS"}, {Any, "Any"},         {Null, "NULL"}};
  return kNames;
}

EnumNames<QOperatingSystemVersion> NamesOf(QOperatingSystemVersion /*any*/) {
  using enum QOperatingSystemVersion;
  static constexpr EnumName<QOperatingSystemVersion> kNames[]{{Windows10, "Windows10"},
                                                              {Windows81, "Windows81"},
                                                              {WindowsPhone81, "WindowsPhone81"},
                                                              {Android5, "Android5"},
                                                              {Android6, "Android6"},
                                                              {Android7, "Android7"},
                                                              {Android8, "Android8"},
                                                              {Android9, "Android9"},
                                                              {Android10, "Android10"},
                                                              {Android11, "Android11"},
                                                              {Android12, "Android12"},
                                                              {iOS9, "iOS9"},
                                                              {iOS11, "iOS11"},
                                                              {iOS12, "iOS12"},
                                                              {iOS13, "iOS13"},
                                                              {Null, "NULL"}};
  return kNames;
}

}  // namespace lollimar
