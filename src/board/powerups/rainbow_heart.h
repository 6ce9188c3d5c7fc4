// The heart that sends six branches of lightning hopping from piece to piece. It matches any
// colour.
#pragma once

#include "board/powerups/powerup.h"

namespace lollimar {

class RainbowHeart : public Powerup {
 public:
  RainbowHeart() : Powerup("RainbowHeartCreate") {}

  Routine Destroying() override { return DestroyChipFunction({}); }
  std::string GetChipType() const override { return std::string(kRainbowHeartType); }
  void GetDangeredChips(std::vector<Chip*>& stack) override;
  int GetPotencial() const override;
  std::vector<std::string> GetClipNames() const override { return {"Destroying", "Match"}; }

  // The piece at the end of each branch becomes a power-up like the partner.
  void RainbowMix(const Chip& secondary);

 private:
  // `powerup` is the partner's type, or empty.
  Routine DestroyChipFunction(std::string powerup);
  Routine LightningBranch(std::string powerup);
  // A random neighbour, if a branch can hop there.
  Slot* TryHop(const Slot& from) const;
  Routine Planting(Handle<Slot> cell, std::string powerup);

  std::vector<Handle<Chip>> chips_;  // reached by any branch, so that no two take the same piece
  int branchCount_ = 0;              // still running
};

}  // namespace lollimar
