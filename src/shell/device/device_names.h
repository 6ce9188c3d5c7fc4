// Lets NameOf and ReadNamed work on the device enumerations.
#pragma once

#include "engine/data/enum_names.h"
#include "shell/device/device_enums.h"

namespace lollimar {

EnumNames<QDeviceType> NamesOf(QDeviceType);
EnumNames<QDeviceOrientation> NamesOf(QDeviceOrientation);
EnumNames<QOperatingSystem> NamesOf(QOperatingSystem);
EnumNames<QOperatingSystemVersion> NamesOf(QOperatingSystemVersion);

}  // namespace lollimar
