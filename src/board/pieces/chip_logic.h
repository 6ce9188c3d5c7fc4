// The component that makes a piece one kind of piece. Each has exactly one, beside its Chip.
#pragma once

#include <string>
#include <vector>

#include "board/pieces/chip.h"

namespace lollimar {

class IChipLogic : public Component, public IAnimateChip {
 public:
  Chip& chip() const {
    if (!chip_) chip_ = object().Require<Chip>();
    return *chip_;
  }

  // How the kind is crushed. The piece is removed when this ends, unless it has called the
  // crushing off by clearing Chip::destroying.
  virtual Routine Destroying() = 0;
  virtual std::string GetChipType() const = 0;
  // Appends this piece, which the stack does not hold yet, and whatever its crushing would take.
  virtual void GetDangeredChips(std::vector<Chip*>& stack) { stack.push_back(&chip()); }
  virtual bool IsMatchable() const = 0;
  virtual int GetPotencial() const = 0;
  std::vector<std::string> GetClipNames() const override { return {"Destroying"}; }

 private:
  mutable Handle<Chip> chip_;
};

// The base of the power-ups, by which level play finds them.
class IBomb : public IChipLogic {};

}  // namespace lollimar
