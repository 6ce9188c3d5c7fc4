// What the power-ups have in common: the rule that protects a new one, and the ways they hit.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "board/grid/int2.h"
#include "board/pieces/chip_logic.h"

namespace lollimar {

inline constexpr std::string_view kSimpleBombType = "SimpleBomb";
inline constexpr std::string_view kCrossBombType = "CrossBomb";
inline constexpr std::string_view kHLineBombType = "HLineBomb";
inline constexpr std::string_view kVLineBombType = "VLineBomb";
inline constexpr std::string_view kColorBombType = "ColorBomb";
inline constexpr std::string_view kUltraColorBombType = "UltraColorBomb";
inline constexpr std::string_view kRainbowHeartType = "RainbowHeart";
inline constexpr std::string_view kLadybirdType = "Ladybird";

class Powerup : public IBomb {
 public:
  std::string crush_effect;  // the template of the burst it leaves
  Handle<Object> aura;       // a hidden child, for the kinds that take a while to go off

  bool IsMatchable() const override { return true; }

 protected:
  // What a piece caught in a blast scores.
  static constexpr float kBlastShare = 0.3F;

  explicit Powerup(const char* createSound) : createSound_(createSound) {}

  // A power-up does not go off in the field event that made it. True when that has called its
  // crushing off.
  bool SparedAsNewborn();
  // From here on it holds the board, and nothing else can crush it.
  void BeginMix();
  // Takes on the kind of jam in its cell, if there is any.
  void PickUpJam();
  // Crushes a piece, which then leaves this one's jam.
  void CrushChip(Chip& victim) const;
  void ShowAura() const;
  void LeaveCrushEffect() const;

  // Its cell, or the one it has just been taken out of.
  int2 coord() const;

  static void CountEvent();
  // An unforced hit on a cell's blocker and jelly.
  static void HitCell(int2 coord);
  // A forced hit on everything in a cell, leaving that jam. True when it held a piece.
  static bool BlastCell(int2 coord, const std::string& jam);
  // Turns a piece into a power-up. Null for one that is gone or going, or cannot be crushed.
  static Chip* Convert(const Chip* piece, std::string_view type);

  static Chip* ChipAt(int2 coord);
  static bool InGrid(int2 coord);
  // The pieces that stand in cells, in the order of Slot::all.
  static std::vector<Chip*> ChipsOnBoard();

 private:
  void OnCreate() override;

  const char* createSound_;
  int birth_ = 0;  // the session's eventCount
};

}  // namespace lollimar
