// What crushing a piece is worth, by which matches, moves and ladybirds' targets are ranked.
#include "board/field/slot.h"
#include "board/field/slot_flow.h"
#include "board/grid/utils.h"
#include "board/pieces/chip_logic.h"
#include "play/session_assistant.h"

namespace lollimar {
namespace {

constexpr int kBlockerWorth = 10;
constexpr int kBlockerWorthOnJelly = 5;
constexpr int kJellyWorth = 100;
constexpr int kWantedColorWorth = 10;
constexpr int kSugarWorth = 10;
constexpr int kExitWorth = 100;

// A blocker that touches two victims is counted once for each of them, as every victim asks about
// its own cell.
int BlockersBeside(const Slot& slot) {
  int count = 0;
  for (const Side side : Utils::straightSides) {
    const Slot* near = Slot::GetSlot(slot.coord + side);
    if (near != nullptr && near->block) ++count;
  }
  return count;
}

// Gravity may run in a circle, so both walks need an end of their own.
int SugarRestingOn(const Slot& slot) {
  const auto upstream = [](const Slot& at) { return at[at.slotGravity->fallingDirection]; };
  int count = 0;
  // The walk ends at the first empty cell, so sugar above a gap is not counted.
  for (const Slot* at = upstream(slot); at != nullptr && at != &slot && at->chip() != nullptr;
       at = upstream(*at)) {
    if (at->chip()->chipType == kSugarType) ++count;
  }
  return count;
}

bool LeadsToSugarExit(const Slot* at) {
  // A path that visits no cell twice has at most as many steps as there are slots, so a longer one
  // is going round. The starting cell itself may be the exit.
  for (std::size_t steps = 0; at != nullptr && steps < Slot::all->size(); ++steps) {
    if (at->sugarDropSlot) return true;
    at = (*at)[at->slotGravity->gravityDirection];
  }
  return false;
}

int SugarBonus(const Chip& chip) {
  // The slot must be set; GetPotencial passes over victims without one. Two sugar pieces above a
  // cell that leads to an exit give 10 * 2 + 100 = 120, while an exit with no sugar above gives 0.
  const int sugar = chip.chipType == kSugarType ? 0 : SugarRestingOn(*chip.slot);
  return sugar == 0 ? 0 : kSugarWorth * sugar + (LeadsToSugarExit(chip.slot) ? kExitWorth : 0);
}

int WorthOf(const Chip& victim, int crusherPotential) {
  const Slot& slot = *victim.slot;
  switch (LevelProfile::main->target) {
    case FieldTarget::None: return crusherPotential + kBlockerWorth * BlockersBeside(slot);
    case FieldTarget::Jelly:
      return (slot.jelly ? kJellyWorth : 0) + kBlockerWorthOnJelly * BlockersBeside(slot);
    case FieldTarget::Block: return kBlockerWorth * BlockersBeside(slot);
    case FieldTarget::Color: return victim.IsWanted() ? kWantedColorWorth : 0;
    case FieldTarget::SugarDrop: return SugarBonus(victim);
    case FieldTarget::Jam: break;
  }
  return 0;
}

}  // namespace

bool Chip::IsWanted() const {
  // The colour test must come first: the universal and uncoloured ids lie outside the per-colour
  // counts.
  return IsColored() && SessionAssistant::main->countOfEachTargetCount[id] > 0;
}

int Chip::GetPotencial() {
  std::vector<Chip*> victims;
  GetDangeredChips(victims);
  // The crusher's own worth is added for every victim when the level has no target. A lone plain
  // piece beside one blocker then gets 1 + (1 + 10) = 12.
  const int own = logic->GetPotencial();
  int potential = 1;
  for (const Chip* victim : victims) {
    if (victim->slot) potential += WorthOf(*victim, own);
  }
  return potential;
}

}  // namespace lollimar
