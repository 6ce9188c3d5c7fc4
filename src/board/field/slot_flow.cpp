/*
 * Moves pieces through the grid one cell at a time, with three components that each look at their
 * own cell on every update. A generator puts a new piece into its empty cell, gravity hands a
 * resting piece on to the next cell or diagonally past a resting one, and a teleport hands it to
 * its target. Slides depend on the shadow flags, so Reshading has to run again whenever
 * generators, blocks, gravity or teleport links change. Pieces listed in Chip::gravityBlockers
 * hold up gravity and generators alike, but not teleports.
 */
#include "board/field/slot_flow.h"

#include <algorithm>

#include "board/field/field_assistant.h"
#include "board/field/slot.h"
#include "board/grid/utils.h"
#include "board/pieces/animation_assistant.h"
#include "board/pieces/plain_chips.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "play/session_assistant.h"

namespace lollimar {
namespace {

constexpr float kSpawnDistance = 0.4F;  // world units upstream of the cell
// A level's sugar comes spread over this first share of its limit.
constexpr float kSugarSpread = 0.6F;
constexpr float kSugarReserve = 0.4F;

bool HoldsRestingChip(const Slot& slot) {
  const Chip* chip = slot.chip();
  return chip != nullptr && !chip->busy();
}

// Lights the cells that a generator's pieces pass through.
void LightFrom(Slot& generator, bool throughTeleports) {
  // Gravity and teleports can lead back to a cell already passed, and without this list such a
  // loop would never end.
  std::vector<const Slot*> visited;
  Slot* at = &generator;
  // A block ends the walk, so the blocked cell and those that only this path reaches stay in
  // shadow.
  while (at != nullptr && !at->block &&
         std::find(visited.begin(), visited.end(), at) == visited.end()) {
    at->slotGravity->shadow = false;
    visited.push_back(at);
    at = throughTeleports && at->slotTeleport ? at->slotTeleport->target.get()
                                              : (*at)[at->slotGravity->gravityDirection];
  }
  // A blocked generator stops the walk before its first step, yet its own cell still counts as
  // lit.
  generator.slotGravity->shadow = false;
}

bool SugarIsDue() {
  const LevelProfile& level = *LevelProfile::main;
  const SessionAssistant& session = *SessionAssistant::main;
  if (level.target != FieldTarget::SugarDrop || *SugarChip::live_count > 1) return false;
  if (session.creatingSugarDropsCount < 1) return false;
  if (session.targetSugarDropsCount >= level.targetSugarDropsCount) return false;
  const auto toCome = static_cast<float>(session.creatingSugarDropsCount);
  const auto total = static_cast<float>(level.targetSugarDropsCount);
  // Rounding must not hold the first piece back: with all still to come the share is exactly 1.
  return toCome >= total || session.GetResource() <= toCome * kSugarSpread / total + kSugarReserve;
}

}  // namespace

void SlotGravity::OnCreate() { slot = object().Get<Slot>(); }

void SlotGravity::OnUpdate() {
  if (HoldsRestingChip(*slot)) GravityReaction();
}

// Every flag is set before any is cleared, so paths from several generators add up. Each generator
// is walked twice because a piece in a teleport's cell may either fall on or be teleported.
void SlotGravity::Reshading() {
  for (Slot* slot : *Slot::all) slot->slotGravity->shadow = true;
  for (Slot* slot : *Slot::all) {
    if (!slot->generator) continue;
    LightFrom(*slot, false);
    LightFrom(*slot, true);
  }
}

void SlotGravity::GravityReaction() {
  if (!enabled() || !SessionAssistant::main->isPlaying || !Chip::gravityBlockers->empty()) return;
  Chip* chip = slot->chip();
  Slot* next = (*slot)[gravityDirection];
  // A piece still on its way to the centre waits, so it moves on only after arriving.
  if (chip == nullptr || !chip->AtCellCenter() || next == nullptr || next->block) return;

  if (next->chip() == nullptr) {
    next->SetChip(chip);
  } else if (HoldsRestingChip(*next)) {
    // Slides are tried only over a resting piece. A busy one below makes this piece wait.
    Slot* left = SlideTarget(SlideLeft);
    Slot* right = SlideTarget(SlideRight);
    // With both sides open the choice is even; with one open, that one is taken.
    if (right != nullptr && (left == nullptr || Random::Value() <= 0.5F)) {
      right->SetChip(chip);
    } else if (left != nullptr) {
      left->SetChip(chip);
    }
  }
}

// For gravity Bottom, SlideLeft gives BottomLeft with Left as its flank, and SlideRight gives
// BottomRight with Right.
Slot* SlotGravity::SlideTarget(Slide turn) const {
  Slot* target = (*slot)[Utils::RotateSide(gravityDirection, turn)];
  if (target == nullptr || target->chip() != nullptr || target->block) return nullptr;

  const Side flank = Utils::RotateSide(gravityDirection, 2 * turn);
  const auto passes = [this](Side first, Side second) {
    const Slot* corner = (*slot)[first];
    return corner != nullptr && (*corner)[second] != nullptr;
  };
  // One way round the corner is enough: down and then sideways, or sideways and then down.
  const bool open = passes(gravityDirection, flank) || passes(flank, gravityDirection);
  // A lit cell is refused because falling pieces will fill it.
  return open && target->GetShadow() && !target->GetChipShadow() ? target : nullptr;
}

void SlotGenerator::OnCreate() {
  slot = object().Get<Slot>();
  slot->generator = true;
}

void SlotGenerator::OnUpdate() {
  if (slot->chip() != nullptr || slot->block || !Chip::gravityBlockers->empty()) return;
  if (!SessionAssistant::main->enabled() || Time::Now() < lastTime + delay) return;
  lastTime = Time::Now();

  // For gravity Bottom the offset is (0, 1), so the piece starts 0.4 above the cell's centre.
  const int2 upstream = Utils::SideOffset(Utils::MirrorSide(slot->slotGravity->gravityDirection));
  const Vec3 start = slot->position() + Vec3(upstream.x, upstream.y, 0) * kSpawnDistance;
  FieldAssistant& field = *FieldAssistant::main;
  if (SugarIsDue()) {
    // Counting down at once lowers the bound in SugarIsDue for the next piece.
    --SessionAssistant::main->creatingSugarDropsCount;
    field.GetSugarChip(slot->coord, start);
  } else if (Random::Value() > LevelProfile::main->stonePortion) {
    field.GetNewSimpleChip(slot->coord, start);
  } else {
    field.GetNewStone(slot->coord, start);
  }
}

void SlotTeleport::OnCreate() {
  slot = object().Get<Slot>();
  // LightFrom follows this link, so it must be set before shadows are worked out.
  slot->slotTeleport = this;
}

void SlotTeleport::Initialize() {
  target = Slot::GetSlot(target_postion);
  if (target) {
    target->teleportTarget = true;
  } else {
    // Dropping the link keeps LightFrom on the ordinary path of gravity.
    slot->slotTeleport = nullptr;
    SetEnabled(false);
  }
}

void SlotTeleport::OnUpdate() {
  if (!target || target->chip() != nullptr || target->block || slot->block) return;
  if (!HoldsRestingChip(*slot) || !slot->chip()->AtCellCenter()) return;
  if (Time::Now() < lastTime + delay) return;
  lastTime = Time::Now();
  AnimationAssistant::main->TeleportChip(*slot->chip(), *target);
}

}  // namespace lollimar
