// The two animations that act on pieces from outside: a blast's push and a teleport's passage.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace lollimar {

class Chip;
class Slot;

class AnimationAssistant : public Component {
 public:
  static inline Handle<AnimationAssistant> main;

  // Pushes the pieces within the radius away: not at all at the centre or the edge.
  void Explode(Vec3 center, float radius, float force) const;
  // Does nothing unless the piece is whole and in a cell, and the target is free.
  void TeleportChip(Chip& chip, Slot& target) const;

 private:
  void OnCreate() override { main = this; }
};

}  // namespace lollimar
