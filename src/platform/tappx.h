// The Tappx network, which holds its own configuration. A build may come without it.
#pragma once

#include "platform/service.h"

namespace lollimar::platform {

class Tappx : public Service {
 public:
  enum class Position { Top, Bottom };

  virtual void Show(Position position, bool mediumRectangle) = 0;
  virtual void Hide() = 0;
};

}  // namespace lollimar::platform
