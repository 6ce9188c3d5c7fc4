/*
 * Runs six lightning branches at once from the heart's cell, each crushing the piece it leaves as
 * it hops to a neighbour. The branches share chips_, which keeps them off each other's pieces, and
 * branchCount_, which holds the heart in place until the last has ended. In a mix, each branch
 * also tries to turn its last piece into the partner's type.
 */
#include "board/powerups/rainbow_heart.h"

#include <algorithm>

#include "board/blockers/coatings.h"
#include "board/field/field_assistant.h"
#include "board/field/slot.h"
#include "board/grid/utils.h"
#include "board/powerups/lightning.h"
#include "shell/audio/audio_assistant.h"

namespace lollimar {
namespace {

constexpr int kBranches = 6;
constexpr int kMostHops = 10;
constexpr int kMostMisses = 10;
constexpr float kWindUpSeconds = 0.1F;
constexpr float kSecondsPerHop = 0.02F;

// These are left for the player to use.
bool StaysOnBoard(std::string_view powerup) {
  return powerup == kRainbowHeartType || powerup == kUltraColorBombType;
}

}  // namespace

// Half the cells and one more: 81 cells give 41.
int RainbowHeart::GetPotencial() const { return static_cast<int>(Slot::all->size()) / 2 + 1; }

void RainbowHeart::GetDangeredChips(std::vector<Chip*>& stack) {
  for (Chip* piece : ChipsOnBoard()) {
    if (!piece->destroying && std::ranges::find(stack, piece) == stack.end())
      stack.push_back(piece);
  }
}

void RainbowHeart::RainbowMix(const Chip& secondary) {
  // The routine is started directly here, so the flag is set by hand; SparedAsNewborn clears it
  // again if the heart is too new.
  chip().destroying = true;
  StartRoutine(DestroyChipFunction(secondary.chipType));
}

Routine RainbowHeart::DestroyChipFunction(std::string powerup) {
  if (SparedAsNewborn()) co_return;
  chip().SetBusy(true);
  chip().SetGravity(false);
  chip().Play("Match");
  AudioAssistant::Shot("RainbowHeartCrush");
  ShowAura();
  CountEvent();
  FieldAssistant::main->JellyCrush(coord());
  PickUpJam();

  // The heart counts as reached, so no branch hops back to it.
  chips_.emplace_back(chip());
  // Set before the branches start, since each takes one off when it ends.
  branchCount_ = kBranches;
  for (int i = 0; i < kBranches; ++i) StartRoutine(LightningBranch(powerup));
  co_await Until([this] { return branchCount_ == 0; });
  co_await NextStep();

  chip().ParentRemove();
  chip().SetBusy(false);
  chip().SetGravity(true);
  LeaveCrushEffect();
  co_await chip().Playing("Destroying");
  object().Destroy();
}

Routine RainbowHeart::LightningBranch(std::string powerup) {
  co_await Seconds(kWindUpSeconds);
  Handle<Slot> cell = Slot::GetSlot(coord());
  Handle<Lightning> bolt;
  int hops = 0;
  // Misses add up over the whole branch and cost no time, so a boxed-in branch gives up at once.
  for (int misses = 0; hops < kMostHops && misses < kMostMisses;) {
    Slot* next = TryHop(*cell);
    if (next == nullptr) {
      ++misses;
      continue;
    }
    Chip& left = *cell->chip();
    Chip& reached = *next->chip();
    chips_.emplace_back(reached);
    if (bolt) bolt->Remove();
    bolt =
        Lightning::CreateLightning(0, left.object(), reached.object(), Lightning::TintOf(reached));
    left.SetScore(kBlastShare);
    CrushChip(left);
    cell = next;
    ++hops;
    co_await Seconds(kSecondsPerHop);
  }

  const bool plants = !powerup.empty() && cell->chip() != nullptr && cell->chip()->IsMatcheble();
  if (plants) co_await Planting(cell, powerup);
  if (bolt) bolt->Remove();
  // With no hops the cell is still the heart's own, which DestroyChipFunction finishes off itself.
  if (hops > 0 && cell->chip() != nullptr && !(plants && StaysOnBoard(powerup))) {
    CrushChip(*cell->chip());
  }
  --branchCount_;
}

Slot* RainbowHeart::TryHop(const Slot& from) const {
  std::vector<Slot*> neighbours;
  for (const Side side : Utils::allSides) {
    if (from[side] != nullptr) neighbours.push_back(from[side]);
  }
  if (neighbours.empty() || from.chip() == nullptr) return nullptr;
  // The pick comes before the checks, so an unsuitable neighbour costs a miss even if another
  // would do.
  Slot* next = Utils::GetRandom(neighbours);
  const Chip* piece = next->chip();
  if (piece == nullptr || piece->destroying) return nullptr;
  const bool taken =
      std::ranges::any_of(chips_, [piece](const Chip* each) { return each == piece; });
  return taken ? nullptr : next;
}

Routine RainbowHeart::Planting(Handle<Slot> cell, std::string powerup) {
  const Handle<Chip> planted = Convert(cell->chip(), powerup);
  if (!planted) co_return;
  // Convert puts a new piece in the cell, which must be listed too or another branch could hop to
  // it.
  chips_.push_back(planted);
  planted->object().localPosition = Vec3(0);
  co_await NextStep();
  if (StaysOnBoard(powerup)) {
    Jam::JamIt(cell, chip().jamType);
    co_return;
  }

  co_await Until([planted] { return !planted || !planted->IsPlaying(); });
  if (!planted) co_return;
  // Moves the event count on first, or the new power-up could be spared as a newborn.
  CountEvent();
  CrushChip(*planted);
}

}  // namespace lollimar
