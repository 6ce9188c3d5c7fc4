// Opens the player's mail program on a feedback mail that already describes the device.
#pragma once

#include <string>

#include "engine/core/scene_static.h"

namespace lollimar {

class EmailHandler {
 public:
  // The recipient, unless the server has named another.
  static inline SceneStatic<std::string> supportAddress;

  static void SendEmail();
};

}  // namespace lollimar
