// The three cell components that make pieces flow. They only hand a piece from cell to cell; the
// piece does the travelling.
#pragma once

#include "board/grid/int2.h"
#include "board/grid/side.h"
#include "engine/core/component.h"

namespace lollimar {

class Slot;

// Lets a resting piece fall on, or slide sideways into a cell that nothing else would fill.
class SlotGravity : public Component {
 public:
  Handle<Slot> slot;
  Side gravityDirection = Side::Bottom;  // where pieces leave
  Side fallingDirection = Side::Null;    // where they arrive from
  bool shadow = false;                   // no generator can feed the cell by falling

  // Works out every cell's shadow anew.
  static void Reshading();
  void GravityReaction();

 private:
  // The two diagonal moves, as clockwise steps from the direction of gravity.
  enum Slide { SlideLeft = 1, SlideRight = -1 };

  void OnCreate() override;
  void OnUpdate() override;
  // The cell that the slide would end in, or null.
  Slot* SlideTarget(Slide turn) const;
};

// Fills its cell with a new piece whenever it is empty.
class SlotGenerator : public Component {
 public:
  Handle<Slot> slot;
  double lastTime = -10;
  float delay = 0.15F;  // seconds between pieces

 private:
  void OnCreate() override;
  void OnUpdate() override;
};

// Sends the piece that rests in its cell to a distant one.
class SlotTeleport : public Component {
 public:
  explicit SlotTeleport(int2 exit) : target_postion(exit) {}

  Handle<Slot> target;
  Handle<Slot> slot;
  int2 target_postion;
  double lastTime = -10;
  float delay = 0.15F;  // seconds between pieces

  // Finds the target. Without one the cell is left with no teleport.
  void Initialize();

 private:
  void OnCreate() override;
  void OnUpdate() override;
};

}  // namespace lollimar
