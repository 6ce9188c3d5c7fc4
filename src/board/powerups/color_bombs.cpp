/*
 * Clears pieces by colour in two passes: a bolt to each target, then a crush of each in the same
 * order. Targets are chosen once, before the first bolt, and kept as handles, because other pieces
 * can move or vanish at every wait; they are tested again before use. Each bomb can be set off by
 * a crushing or by a swap, and the swap's routine has to take its own piece off the board at the
 * end. The colour bomb switches gravity off while it works, and its closing step switches it on
 * again.
 */
#include "board/powerups/color_bombs.h"

#include <array>

#include "board/field/field_assistant.h"
#include "board/field/slot.h"
#include "board/grid/utils.h"
#include "board/powerups/lightning.h"
#include "engine/core/time.h"
#include "play/session_assistant.h"
#include "shell/audio/audio_assistant.h"

namespace lollimar {
namespace {

constexpr int kBoltBends = 3;
constexpr float kSecondsPerCrackle = 0.45F;  // a sound for every bolt would be a roar
constexpr float kPauseSeconds = 0.1F;        // between the stages
constexpr float kSecondsPerBolt = 0.03F;
constexpr float kUltraSecondsPerBolt = 0.02F;
constexpr float kSecondsPerCrush = 0.02F;

constexpr float kMixSecondsPerBolt = 0.1F;
constexpr float kMixFuseSeconds = 0.2F;
constexpr float kMixSecondsPerCrush = 0.05F;

// True for a target that still exists, sits in a cell and is not already being crushed. A wait can
// undo any of the three.
bool Standing(const Chip* piece) { return piece != nullptr && piece->slot && !piece->destroying; }

}  // namespace

std::vector<Chip*> LightningBomb::PlainChips() {
  std::vector<Chip*> chips = ChipsOnBoard();
  std::erase_if(chips, [](const Chip* piece) {
    // The colour test lets callers use the id as an index.
    return piece->chipType != kSimpleChipType || !piece->IsColored() || piece->destroying;
  });
  return chips;
}

void LightningBomb::Zap(const Chip& target, Color tint) {
  // Starting from 0, the first bolt sounds. With bolts 0.03 seconds apart, about one in fifteen
  // does after that.
  if (Time::Now() >= nextCrackleAt_) {
    AudioAssistant::Shot("Lightning");
    nextCrackleAt_ = Time::Now() + kSecondsPerCrackle;
  }
  Lightning::CreateLightning(kBoltBends, object(), target.object(), tint);
  // Drawing a bolt to every piece of a large board takes longer than the watchdog would wait.
  SessionAssistant::main->ReportProgress();
}

// The list is taken by value so that it lives in the coroutine across its waits.
Routine LightningBomb::CrushingInTurn(Targets targets) {
  for (const Handle<Chip>& target : targets) {
    if (!Standing(target)) continue;
    // Copied while the piece still has its cell, since the calls below may take it away. Skipped
    // targets cost no waiting time.
    const int2 cell = target->slot->coord;
    target->SetScore(kBlastShare);
    FieldAssistant::main->BlockCrush(cell, /*radius=*/true);
    FieldAssistant::main->JellyCrush(cell);
    CrushChip(*target);
    co_await Seconds(kSecondsPerCrush);
  }
  co_await Seconds(kPauseSeconds);
}

int ColorBomb::GetPotencial() const {
  // The cast keeps the fraction for rounding: 64 slots and 6 colours give 10.67, hence 11. The
  // ultra bomb's whole-number division gives 10 for the same board.
  return RoundToInt(static_cast<double>(Slot::all->size()) / LevelProfile::main->colorCount);
}

void ColorBomb::GetDangeredChips(std::vector<Chip*>& stack) {
  // Entered before the others are asked, so that a chain leading back here finds this piece in the
  // stack and stops.
  stack.push_back(&chip());
  for (Chip* victim : OthersOfItsColor()) victim->GetDangeredChips(stack);
}

std::vector<Chip*> ColorBomb::OthersOfItsColor() const {
  std::vector<Chip*> others;
  for (int x = 0; x < LevelProfile::main->width; ++x) {
    for (int y = 0; y < LevelProfile::main->height; ++y) {
      Chip* piece = ChipAt({x, y});
      // Compares colour alone, so power-ups of the same colour are taken along with plain pieces.
      if (piece != nullptr && piece != &chip() && piece->id == chip().id) others.push_back(piece);
    }
  }
  return others;
}

Routine ColorBomb::Destroying() {
  if (SparedAsNewborn()) co_return;
  chip().SetBusy(true);
  // Holds the whole board still while bolts are drawn. Any path that goes on from here must reach
  // Bursting, which lifts the hold.
  chip().SetGravity(false);
  Ignite();
  FieldAssistant::main->JellyCrush(coord());

  const std::vector<Chip*> others = OthersOfItsColor();
  const Targets targets(others.begin(), others.end());
  for (const Handle<Chip>& target : targets) {
    if (!Standing(target)) continue;
    Zap(*target, color);
    co_await Seconds(kSecondsPerBolt);
  }
  co_await Seconds(kPauseSeconds);
  co_await CrushingInTurn(targets);
  co_await Bursting();
}

Routine ColorBomb::ColorMixRoutine(std::string partnerType) {
  BeginMix();
  chip().SetGravity(false);
  Targets targets = OnePlainChipOfEachColor();
  co_await Seconds(kPauseSeconds);

  Ignite();
  for (Handle<Chip>& target : targets) {
    // The result replaces the picked piece in the list, because the crush below must act on what
    // Convert returned. A null result gets no bolt but still takes its turn in the timing. Six
    // colours take 0.1 + 6 * 0.1 + 0.2 = 0.9 seconds up to the first crush.
    target = Convert(target, partnerType);
    if (target) Zap(*target, Lightning::TintOf(chip()));
    co_await Seconds(kMixSecondsPerBolt);
  }
  co_await Seconds(kMixFuseSeconds);

  PickUpJam();
  CountEvent();
  // Ultra colour bombs are left for the player to use.
  if (partnerType != kUltraColorBombType) {
    for (const Handle<Chip>& target : targets) {
      if (Standing(target)) CrushChip(*target);
      co_await Seconds(kMixSecondsPerCrush);
    }
  }
  FieldAssistant::main->JellyCrush(coord());
  co_await Bursting();
  // This routine does not run as a crushing, whose end would remove the piece, so it must do so
  // itself.
  chip().HideChip();
}

ColorBomb::Targets ColorBomb::OnePlainChipOfEachColor() {
  std::array<std::vector<Chip*>, kColorCount> byColor;
  for (Chip* piece : PlainChips()) byColor.at(piece->id).push_back(piece);
  Targets targets;
  for (const std::vector<Chip*>& group : byColor) {
    // A colour with no plain piece on the board adds no target, so the list can be shorter than
    // the number of colours.
    if (!group.empty()) targets.emplace_back(Utils::GetRandom(group));
  }
  return targets;
}

void ColorBomb::Ignite() {
  chip().Play("Destroying");
  AudioAssistant::Shot("ColorBombCrush");
  ShowAura();
}

Routine ColorBomb::Bursting() {
  // Falling may resume at once, but the bomb keeps its own cell until its clip has ended.
  chip().SetGravity(true);
  co_await Until([this] { return !chip().IsPlaying("Destroying"); });
  LeaveCrushEffect();
  chip().ParentRemove();
  chip().SetBusy(false);
}

int UltraColorBomb::GetPotencial() const {
  return static_cast<int>(Slot::all->size()) / LevelProfile::main->colorCount;
}

// Caught in a blast, it goes off as if it were a plain piece's partner, and counts as that piece.
Routine UltraColorBomb::Destroying() {
  if (SparedAsNewborn()) co_return;
  const std::vector<Chip*> plain = PlainChips();
  // With no plain piece there is no colour to take, and it ends without a blast.
  if (plain.empty()) co_return;
  // Draws a piece rather than a colour, so a colour with more plain pieces has more chances.
  chip().id = Utils::GetRandom(plain)->id;
  chip().chipType = kSimpleChipType;
  co_await UltraColorMixRoutine(chip().chipType, chip().id);
}

Routine UltraColorBomb::UltraColorMixRoutine(std::string partnerType, int colorId) {
  BeginMix();
  chip().Play("Hit");
  AudioAssistant::Shot("ColorBombCrush");
  ShowAura();
  FieldAssistant::main->JellyCrush(coord());
  PickUpJam();

  // A partner of its own kind takes every piece and converts none; a plain partner takes its
  // colour unconverted; any other type has the pieces of its colour converted first.
  const bool takesAll = partnerType == kUltraColorBombType;
  const bool converts = !takesAll && partnerType != kSimpleChipType;
  Targets targets;
  for (Chip* piece : ChipsOnBoard()) {
    // The bomb must be left out by identity: when caught in a blast it has just been given the
    // very colour sought here.
    if (piece != &chip() && (takesAll || piece->id == colorId)) targets.emplace_back(piece);
  }
  for (Handle<Chip>& target : targets) {
    if (!Standing(target)) continue;
    co_await Seconds(kUltraSecondsPerBolt);
    if (converts) target = Convert(target, partnerType);
    // Tested again, since the wait or the conversion may have left nothing to aim at.
    if (Standing(target)) Zap(*target, Lightning::TintOf(*target));
  }
  co_await Seconds(kPauseSeconds);
  CountEvent();
  co_await CrushingInTurn(targets);

  FieldAssistant::main->JellyCrush(coord());
  // Lets the opening clip finish before the closing one starts.
  co_await Until([this] { return !chip().IsPlaying("Hit"); });
  LeaveCrushEffect();
  co_await chip().Playing("Destroying");
  chip().SetBusy(false);
  chip().ParentRemove();
  object().Destroy();
}

}  // namespace lollimar
