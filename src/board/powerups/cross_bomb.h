// The bomb whose blast runs cell by cell to the edges of the grid, through holes and walls. With
// only two sides it is a line bomb.
#pragma once

#include <span>

#include "board/powerups/powerup.h"

namespace lollimar {

class CrossBomb : public Powerup {
 public:
  std::string type{kCrossBombType};
  std::vector<Side> sides{Side::Left, Side::Right, Side::Top, Side::Bottom};

  CrossBomb() : Powerup("CreateCrossBomb") {}

  Routine Destroying() override;
  std::string GetChipType() const override { return type; }
  void GetDangeredChips(std::vector<Chip*>& stack) override;
  int GetPotencial() const override;

  // With a cross or a line: a blast in all eight directions.
  void CrossMix(const Chip& /*secondary*/) { StartRoutine(CrossMixRoutine()); }
  // With a simple bomb: each of its lines is three cells wide.
  void CrossSimpleMix(const Chip& /*secondary*/) { StartRoutine(CrossSimpleMixRoutine()); }
  // A line with a line: a full cross.
  void LineMix(const Chip& secondary);

 private:
  void OnDestroy() override { LetGo(); }

  // Holds the cell's piece still until the blast gets there.
  void Freez(int2 coord);
  // Lets go of the pieces it holds still that the blast has not taken, which something else (a
  // shuffle) moved out of its path: nothing would let go of them later. Runs when a blast ends,
  // and when a bomb is taken away before its blast has.
  void LetGo();
  static void Crush(int2 coord, const std::string& jam);

  Routine CrossMixRoutine();
  Routine CrossSimpleMixRoutine();
  // Freezes the lines from a cell outwards, then crushes them a cell at a time.
  Routine Sweeping(int2 center, std::span<const Side> lines, float secondsPerCell);
  // Destroys the children ("<prefix>Left" and so on) that point where this bomb does not.
  void TrimArms(Object& parent, const std::string& prefix) const;

  std::vector<Handle<Chip>> frozen_;
};

}  // namespace lollimar
