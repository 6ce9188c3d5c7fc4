// The one test of the screen's shape that the map and its wallpaper must agree on.
#pragma once

#include "engine/services/screen.h"
#include "shell/device/xaqobject.h"

namespace lollimar {

// Wider than tall, and not so nearly square as to count as square.
inline bool ScreenIsWide() {
  return Screen::Width() >= Screen::Height() &&
         XAQOBJECT::currentDeviceOrientation() != QDeviceOrientation::Square;
}

}  // namespace lollimar
