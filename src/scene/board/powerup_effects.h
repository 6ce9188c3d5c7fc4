// The light and debris of the power-ups: effect templates, and the parts that pieces carry.
#pragma once

#include <string>
#include <vector>

#include "board/grid/side.h"
#include "engine/animation/clip.h"
#include "engine/core/object.h"

namespace lollimar {

class Scene;

// The names of the effects that power-ups leave.
std::string BombBurst(int colorId);
std::string SparkleBurst(int colorId);
inline constexpr const char* kRainbowBurst = "RainbowBurst";

void AddPowerupEffects(Scene& scene);

// A shot of light that races away from its parent, ahead of a blast. Unseen until a clip runs it.
struct Ray {
  static constexpr float kReach = 7.7F;  // world units: across the largest board

  std::string name;
  Side side = Side::Right;
  float seconds = 0;  // that it takes along a straight line to cover its reach
  float delaySeconds = 0;
  float width = 1;  // in cells

  void Build(Object& parent, Color tint) const;
  void Animate(ClipBuilder& clip) const;
};

// A hidden child that, once shown, is a turning halo throwing off sparks.
Object& AddHalo(Object& parent, const std::vector<Color>& palette);

}  // namespace lollimar
