// The two bombs that clear the board by colour, with a bolt to each piece they take.
#pragma once

#include "board/powerups/powerup.h"

namespace lollimar {

// The steps that both bombs take. They pick their pieces first and then follow them, since the
// board may move while the bolts are drawn.
class LightningBomb : public Powerup {
 protected:
  using Targets = std::vector<Handle<Chip>>;

  LightningBomb() : Powerup("CreateColorBomb") {}

  // The plain pieces in cells, but for those being crushed.
  static std::vector<Chip*> PlainChips();
  void Zap(const Chip& target, Color tint);
  // One after another, each as if it were matched.
  Routine CrushingInTurn(Targets targets);

 private:
  double nextCrackleAt_ = 0;  // game time
};

// Crushes every piece of its own colour.
class ColorBomb : public LightningBomb {
 public:
  Color color;  // of its bolts

  Routine Destroying() override;
  std::string GetChipType() const override { return std::string(kColorBombType); }
  void GetDangeredChips(std::vector<Chip*>& stack) override;
  int GetPotencial() const override;

  // One piece of each colour becomes a power-up like the partner.
  void ColorMix(const Chip& secondary) { StartRoutine(ColorMixRoutine(secondary.chipType)); }

 private:
  Routine ColorMixRoutine(std::string partnerType);
  // Column by column.
  std::vector<Chip*> OthersOfItsColor() const;
  static Targets OnePlainChipOfEachColor();
  void Ignite();
  Routine Bursting();
};

// Has no colour, and takes that of whatever it is swapped with.
class UltraColorBomb : public LightningBomb {
 public:
  Routine Destroying() override;
  std::string GetChipType() const override { return std::string(kUltraColorBombType); }
  void GetDangeredChips(std::vector<Chip*>& stack) override { stack = ChipsOnBoard(); }
  bool IsMatchable() const override { return false; }
  int GetPotencial() const override;

  // Every piece of the partner's colour is crushed, first becoming a power-up like the partner if
  // that is one. With another of its own kind it takes the whole board.
  void UltraColorMix(const Chip& secondary) {
    StartRoutine(UltraColorMixRoutine(secondary.chipType, secondary.id));
  }

 private:
  Routine UltraColorMixRoutine(std::string partnerType, int colorId);
};

}  // namespace lollimar
