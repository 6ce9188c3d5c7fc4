/*
 * Blows up a bomb chip and its surroundings in coroutines that spread the blast over time.
 * Destroying holds the chip busy while it crushes its own cell, then strikes the neighbours
 * through NeighborMustDie one step later. SimpleMixRoutine strikes a whole diamond of cells in one
 * go instead.
 */
#include "board/powerups/simple_bomb.h"

#include <cstdlib>

#include "board/field/content_assistant.h"
#include "board/field/field_assistant.h"
#include "board/field/slot.h"
#include "board/grid/utils.h"
#include "board/pieces/animation_assistant.h"
#include "shell/audio/audio_assistant.h"

namespace lollimar {
namespace {

constexpr float kFuseSeconds = 0.1F;
constexpr float kSwellSeconds = 0.05F;
constexpr float kUnlinkDelaySeconds = 0.1F;
constexpr float kPushRadius = 5;  // world units
constexpr float kPushForce = 10;

constexpr int kMixReachCells = 3;
constexpr float kMixPushForce = 30;
constexpr float kMixSeconds = 0.6F;

}  // namespace

// Adds this chip, then lets the chip on each linked neighbouring slot add its own. A chip without
// a slot reports itself alone.
void SimpleBomb::GetDangeredChips(std::vector<Chip*>& stack) {
  stack.push_back(&chip());
  if (!chip().slot) return;
  for (const Side side : Utils::allSides) {
    const Slot* near = (*chip().slot)[side];
    if (near != nullptr && near->chip() != nullptr) near->chip()->GetDangeredChips(stack);
  }
}

Routine SimpleBomb::Destroying() {
  if (SparedAsNewborn()) co_return;
  chip().SetBusy(true);
  co_await Seconds(kFuseSeconds);

  chip().Play("Destroying");
  AudioAssistant::Shot("BombCrush");
  co_await Seconds(kSwellSeconds);

  // Kept in a local, so that the neighbours struck after the next step are those of the cell where
  // the blast began.
  const int2 center = coord();
  LeaveCrushEffect();
  FieldAssistant::main->JellyCrush(center);
  AnimationAssistant::main->Explode(chip().position(), kPushRadius, kPushForce);
  co_await NextStep();

  for (const Side side : Utils::allSides) NeighborMustDie(center + side);
  co_await Seconds(kUnlinkDelaySeconds);

  chip().ParentRemove();
  chip().SetBusy(false);
  co_await Until([this] { return !chip().IsPlaying("Destroying"); });
}

void SimpleBomb::NeighborMustDie(int2 coord) const {
  if (Chip* victim = ChipAt(coord)) {
    victim->SetScore(kBlastShare);
    CrushChip(*victim);
  }
  // The cell takes its hit even when no chip stood on it.
  HitCell(coord);
}

Routine SimpleBomb::SimpleMixRoutine() {
  BeginMix();
  CountEvent();
  ContentAssistant::main->GetEffect("SimpleMixEffect", chip().position());
  AudioAssistant::Shot("BombCrush");
  CountEvent();
  PickUpJam();
  chip().Minimize();
  CountEvent();

  const int2 center = coord();
  for (int x = -kMixReachCells; x <= kMixReachCells; ++x) {
    // The reach shrinks as the column moves away from the centre: x = 0 covers y from -3 to 3, x =
    // 2 covers -1 to 1, and x = 3 covers one cell, 25 in all.
    const int reach = kMixReachCells - std::abs(x);
    for (int y = -reach; y <= reach; ++y) BlastCell(center + int2(x, y), chip().jamType);
  }
  AnimationAssistant::main->Explode(chip().position(), kPushRadius, kMixPushForce);
  co_await Seconds(kMixSeconds);

  co_await Until([this] { return !chip().IsPlaying(); });
  chip().SetBusy(false);
  FieldAssistant::main->BlockCrush(center, /*radius=*/false);
  chip().HideChip();
}

}  // namespace lollimar
