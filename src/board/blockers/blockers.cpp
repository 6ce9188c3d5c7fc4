/*
 * Carries out hits on blockers and the spreading of weeds. BlockCrush filters the hits and passes
 * the rest to each kind's TakeHit, which wears the blocker down or removes it through Break,
 * LeaveCell and the destruction of its object. Weeds also register themselves in a list for the
 * scene, from which Grow finds the cells to cover.
 */
#include "board/blockers/blockers.h"

#include <algorithm>

#include "board/field/content_assistant.h"
#include "board/field/slot.h"
#include "board/field/slot_flow.h"
#include "board/grid/utils.h"
#include "board/pieces/chip.h"
#include "engine/animation/animator.h"
#include "engine/animation/playing_clip.h"
#include "engine/graphics/graphic.h"
#include "events/events_mngr.h"
#include "play/session_assistant.h"
#include "shell/audio/audio_assistant.h"

namespace lollimar {
namespace {

// A cell beside two weeds is listed twice, and so is twice as likely to be drawn.
std::vector<Slot*> CellsBesideWeeds() {
  std::vector<Slot*> cells;
  for (const Weed* weed : *Weed::all) {
    for (const Side side : Utils::straightSides) {
      Slot* near = (*weed->slot)[side];
      if (near == nullptr || near->block || near->chip() == nullptr) continue;
      if (near->chip()->chipType != kSugarType) cells.push_back(near);
    }
  }
  return cells;
}

// The cell must hold a chip. `block` and its `slot` are linked before Initialize, which may rely
// on them.
void Overgrow(Slot& slot) {
  slot.chip()->HideChip();
  Object& weed = *ContentAssistant::main->GetItemUnder("Weed", slot.object());
  weed.name = "New_Weed";
  slot.block = weed.Require<Weed>();
  slot.block->slot = slot;
  AudioAssistant::Shot("WeedCreate");
  slot.block->Initialize();
}

}  // namespace

// Counts the birth as a hit, so the event that creates a blocker cannot also harm it.
void IBlock::Initialize() { eventCountBorn_ = SessionAssistant::main->eventCount; }

void IBlock::BlockCrush(bool force) {
  const int eventCount = SessionAssistant::main->eventCount;
  // After a hit in event 7, more hits in event 7 are ignored and one in event 8 lands. Force skips
  // that test, but not the one for a blocker already breaking.
  if (destroying_ || (!force && eventCountBorn_ == eventCount)) return;
  eventCountBorn_ = eventCount;
  TakeHit();
}

void IBlock::Break() {
  destroying_ = true;
  slot->SetScore(1);
  ContentAssistant::main->GetEffect(crush_effect, object().position());
}

void IBlock::LeaveCell() {
  slot->block = nullptr;
  SlotGravity::Reshading();
}

void Block::Initialize() {
  IBlock::Initialize();
  ShowLevel();
}

void Block::OnEnable() { EventsMngr::SendSpecifiedChipInField("Block", true); }

void Block::OnDisable() { EventsMngr::SendSpecifiedChipInField("Block", false); }

void Block::ShowLevel() { sr->sprite = sprites.at(std::min(level, GetLevels() - 1)); }

// A block at level 2 takes three hits: to 1, to 0, then gone.
void Block::TakeHit() {
  if (level == 0) {
    StartRoutine(Crumbling());
    return;
  }
  --level;
  ShowLevel();
  object().Require<Animator>().Play("BlockCrush");
  AudioAssistant::Shot("BlockHit");
}

// The cell is freed before the clip plays, whereas a weed keeps its cell until its clip ends.
Routine Block::Crumbling() {
  Break();
  LeaveCell();
  AudioAssistant::Shot("BlockCrush");
  co_await PlayingClip(object(), "BlockDestroy");
  object().Destroy();
}

void Branch::Initialize() {
  IBlock::Initialize();
  slot->slotGravity->SetEnabled(false);
}

// Gives gravity back however the branch goes; the slot may already be gone.
void Branch::OnDestroy() {
  if (slot) slot->slotGravity->SetEnabled(true);
}

void Branch::TakeHit() {
  Break();
  LeaveCell();
  object().Destroy();
}

void Weed::Initialize() {
  IBlock::Initialize();
  all->push_back(this);
}

void Weed::TakeHit() {
  lastWeedCrush = SessionAssistant::main->swapEvent;
  StartRoutine(Withering());
}

Routine Weed::Withering() {
  Break();
  AudioAssistant::Shot("WeedCrush");
  co_await PlayingClip(object(), "JellyDestroy");
  LeaveCell();
  object().Destroy();
}

void Weed::Grow() {
  std::vector<Slot*> candidates = CellsBesideWeeds();
  // Erasing removes both entries of a cell listed twice, so it is not overgrown again. Weeds grown
  // here add no candidates in this call, and seeds left over stay for a later one.
  for (; *seed > 0 && !candidates.empty(); --*seed) {
    Slot* slot = Utils::GetRandom(candidates);
    std::erase(candidates, slot);
    Overgrow(*slot);
  }
}

}  // namespace lollimar
