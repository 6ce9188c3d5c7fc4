// Names for the facts of the device. NamesOf lets NameOf and ReadNamed work on its enumerations.
#pragma once

#include <string>

#include "engine/data/enum_names.h"
#include "shell/device/device_enums.h"

namespace lollimar {

EnumNames<QDeviceType> NamesOf(QDeviceType);
EnumNames<QDeviceOrientation> NamesOf(QDeviceOrientation);
EnumNames<QOperatingSystem> NamesOf(QOperatingSystem);
EnumNames<QOperatingSystemVersion> NamesOf(QOperatingSystemVersion);

// The first two letters of the system language's English name, in capitals: German gives "GE".
std::string LanguageInitials();

}  // namespace lollimar
