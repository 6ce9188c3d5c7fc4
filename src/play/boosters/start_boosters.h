// The boosters that drop power-ups into a running level. Each spends its item as it starts and
// releases its charges while the board is still, spread evenly over the level's limit.
#pragma once

#include <string>

#include "engine/core/component.h"

namespace lollimar {

class SUBooster : public Component {
 protected:
  SUBooster(std::string itemId, int charges) : itemId_(std::move(itemId)), charges_(charges) {}

  // Waits for a still board, then releases one charge.
  virtual Routine Releasing() = 0;

 private:
  void OnStart() override;
  Routine Running();

  std::string itemId_;
  int charges_;
};

class SUBoosterBombs : public SUBooster {
 public:
  static constexpr const char* kTemplate = "SUBoosterBombs";
  SUBoosterBombs();

 private:
  Routine Releasing() override;
};

class SUBoosterRainbow : public SUBooster {
 public:
  static constexpr const char* kTemplate = "SUBoosterRainbow";
  SUBoosterRainbow();

 private:
  Routine Releasing() override;
};

class SUBoosterLadybird : public SUBooster {
 public:
  static constexpr const char* kTemplate = "SUBoosterLadybird";
  SUBoosterLadybird();

 private:
  Routine Releasing() override;
};

}  // namespace lollimar
