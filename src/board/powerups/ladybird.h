// The power-up that flies to where it does most for the level's target, and strikes there.
#pragma once

#include "board/powerups/powerup.h"

namespace lollimar {

class Ladybird : public Powerup {
 public:
  // The cells that flying ladybirds have chosen, so that no two go for the same one.
  static inline SceneStatic<std::vector<const Slot*>> targetStack;

  Handle<Object> directionSprite;  // "LadybirdBody", which turns to face the way it flies
  std::string seed;                // the type of a power-up to plant and set off, or empty

  Ladybird() : Powerup("LadybirdCreate") {}

  Routine Destroying() override;
  std::string GetChipType() const override { return std::string(kLadybirdType); }
  int GetPotencial() const override { return kPotential; }
  std::vector<std::string> GetClipNames() const override { return {"Destroying", "Flying"}; }

  // Releases a swarm, each carrying a power-up like the partner unless that is a ladybird too.
  void LadybirdsMix(const Chip& partner) {
    StartRoutine(LadybirdsMixRoutine(partner.chipType, partner.id));
  }

 private:
  static constexpr int kPotential = 15;

  void OnUpdate() override;
  void OnDestroy() override { ReleaseTargets(); }

  // Claims a cell; null when none is left. Once it has been to a block it looks for a piece.
  Slot* FindTarget();
  std::vector<Slot*> BestPieceCells() const;
  void ReleaseTargets();

  void TakeOff();
  Routine FlyingTo(Handle<Slot> target);
  void Steer(Vec2 movement) const;
  bool Plant(const Slot& target) const;
  void Crush(const Slot& target) const;

  Routine LadybirdsMixRoutine(std::string partnerType, int partnerColorId);
  Chip& Release(int colorId, const std::string& cargo) const;

  std::vector<const Slot*> claimed_;  // its share of targetStack; only ever compared
};

}  // namespace lollimar
