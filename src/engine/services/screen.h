// Short ways to the display's size and the device's facts.
#pragma once

#include "engine/core/services.h"
#include "platform/device.h"
#include "platform/display.h"

namespace lollimar {

namespace Screen {

inline int Width() { return Use<platform::Display>().width(); }
inline int Height() { return Use<platform::Display>().height(); }
inline Vec2 Size() { return {Width(), Height()}; }

}  // namespace Screen

inline const platform::DeviceFacts& DeviceInfo() { return Use<platform::Device>().facts(); }

inline bool RunsOn(platform::RuntimePlatform platform) { return DeviceInfo().platform == platform; }
inline bool RunsOnAndroid() { return RunsOn(platform::RuntimePlatform::Android); }
inline bool RunsOnIOS() { return RunsOn(platform::RuntimePlatform::IOS); }

}  // namespace lollimar
