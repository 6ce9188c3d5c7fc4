// What the prize wheel can pay, as listed in data/prizes.json.
#pragma once

#include <string>
#include <vector>

#include "engine/core/scene_static.h"
#include "engine/graphics/sprite.h"

namespace lollimar {

struct Prize {
  std::string id;         // a coin id or a good's
  float probability = 1;  // its slice's weight
  int count = 0;          // before the streak multiplies it
  Sprite icon;
  Color color;
};

struct SpinWheelPrizesData {
  std::vector<Prize> Prizes;  // one for each slice, clockwise from the top
};

// What labels can tell of the wheel.
struct SpinWheel {
  static inline SceneStatic<int> spinCost;            // coins; the daily spin is free
  static inline SceneStatic<std::string> lastReward;  // the latest prize of this run
};

}  // namespace lollimar
