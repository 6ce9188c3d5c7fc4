// The device that the game is told it runs on, for each --platform and --store.
#pragma once

#include "app/options.h"
#include "platform/device.h"

namespace lollimar {

// `machine` is the real one, which lends its identity and language to every profile.
platform::DeviceFacts DeviceProfile(const Options& options, platform::DeviceFacts machine);

}  // namespace lollimar
