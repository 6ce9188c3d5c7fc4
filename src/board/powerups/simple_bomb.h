// The bomb that blows up the eight cells around it.
#pragma once

#include "board/powerups/powerup.h"

namespace lollimar {

class SimpleBomb : public Powerup {
 public:
  SimpleBomb() : Powerup("CreateBomb") {}

  Routine Destroying() override;
  std::string GetChipType() const override { return std::string(kSimpleBombType); }
  void GetDangeredChips(std::vector<Chip*>& stack) override;
  int GetPotencial() const override { return kPotential; }

  // With another bomb: a diamond that reaches three cells out.
  void SimpleMix(const Chip& /*secondary*/) { StartRoutine(SimpleMixRoutine()); }

 private:
  static constexpr int kPotential = 7;

  Routine SimpleMixRoutine();
  void NeighborMustDie(int2 coord) const;
};

}  // namespace lollimar
