/*
 * Pairs the device enumerations with their text names and shortens the system language to two
 * letters. A NamesOf overload ignores the value it is given: the argument's type alone picks the
 * table, so generic code can pass a value of the enumeration to reach its names. The tables are
 * static, so they outlive the call and a result that merely refers to them stays valid.
 */
#include "shell/device/device_names.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "engine/services/screen.h"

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
  // The values jump from 1 to 7, so a name is stored beside its value and cannot be found by
  // position.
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

std::string LanguageInitials() {
  // Results are not unique: pl and pt both give "PO", so one cannot be turned back into a
  // language. Some also look like another language's code: et gives "ES" while es gives "SP". The
  // lookup must therefore be made once, on the original code.
  static const std::map<std::string, std::string> kUnlikeTheirCode{
      {"bg", "BU"}, {"cs", "CZ"}, {"de", "GE"}, {"el", "GR"}, {"es", "SP"}, {"et", "ES"},
      {"eu", "BA"}, {"fa", "PE"}, {"fo", "FA"}, {"hr", "CR"}, {"id", "IN"}, {"is", "IC"},
      {"lt", "LI"}, {"lv", "LA"}, {"nb", "NO"}, {"nl", "DU"}, {"nn", "NO"}, {"pl", "PO"},
      {"pt", "PO"}, {"sk", "SL"}, {"sr", "SE"}, {"sv", "SW"}, {"tr", "TU"}, {"zh", "CH"}};
  std::string code = DeviceInfo().language;
  if (const auto found = kUnlikeTheirCode.find(code); found != kUnlikeTheirCode.end()) {
    return found->second;
  }
  // A code outside the table is just capitalised: fr becomes "FR", and an empty code stays empty.
  // The parameter is unsigned char because std::toupper is undefined for negative values other
  // than EOF.
  std::ranges::transform(code, code.begin(), [](unsigned char c) { return std::toupper(c); });
  return code;
}

}  // namespace lollimar
