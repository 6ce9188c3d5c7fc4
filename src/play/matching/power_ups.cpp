// Which power-up a match earns, and what happens when two pieces of the combination table meet.
#include <algorithm>

#include "board/field/field_assistant.h"
#include "board/field/slot.h"
#include "board/pieces/chip.h"
#include "board/powerups/mix_operations.h"
#include "engine/data/strings.h"
#include "play/session_assistant.h"

namespace lollimar {
namespace {

bool Fits(const Combinations& rule, const Solution& match) {
  // A square rule ignores minCount. For the others a false flag demands nothing, it does not
  // forbid the run: a rule with both flags set refuses a plain row of five, while one with only
  // horizontal set also takes a cross.
  if (rule.square) return match.q;
  return (!rule.horizontal || match.h) && (!rule.vertical || match.v) &&
         match.count >= rule.minCount;
}

bool Locked(const std::string& type) {
  return std::ranges::any_of(Split(LevelProfile::main->chipLock, ','),
                             [&type](const std::string& entry) { return Trim(entry) == type; });
}

Chip* LastMovedPlainChip(const Solution& match) {
  Chip* last = nullptr;
  for (Chip* piece : match.chips) {
    // A piece that has left its cell cannot say where the power-up belongs.
    if (piece->chipType != kSimpleChipType || !piece->slot) continue;
    if (last == nullptr || piece->movementID > last->movementID) last = piece;
  }
  return last;
}

}  // namespace

void SessionAssistant::CreatePowerup(const Solution& solution) {
  // The first rule that fits wins, so the list must already be in order of priority. A locked rule
  // is passed over and a later one may still apply.
  const auto rule = std::ranges::find_if(combinations, [&solution](const Combinations& each) {
    return Fits(each, solution) && !Locked(each.chip);
  });
  Chip* piece = LastMovedPlainChip(solution);
  if (rule == combinations.end() || piece == nullptr) return;
  FieldAssistant::main->GetNewBomb(piece->slot->coord, rule->chip, piece->position(), solution.id);
  // A branch may have taken the match's hit for it, and no blast will reach it without a cell.
  piece->DestroyChip();
}

const Mix* Mix::FindMix(std::string_view a, std::string_view b) {
  const std::vector<Mix>& mixes = SessionAssistant::main->mixes;
  const auto found =
      std::ranges::find_if(mixes, [a, b](const Mix& mix) { return mix.Compare(a, b); });
  // Points into the session's own list, so it holds only while that list is unchanged.
  return found != mixes.end() ? &*found : nullptr;
}

bool Mix::ContainsThisMix(std::string_view a, std::string_view b) {
  return FindMix(a, b) != nullptr;
}

void SessionAssistant::MixChips(Chip* a, Chip* b) {
  if (a == nullptr || b == nullptr || !b->slot) return;
  const Mix* mix = Mix::FindMix(a->chipType, b->chipType);
  if (mix == nullptr) return;
  // When both pieces are of this type, the second one performs.
  Chip& performer = b->chipType == mix->pair.a ? *b : *a;
  Chip& partner = &performer == b ? *a : *b;

  EventCounter(false);
  // The result stands in the second piece's cell, whichever piece performs.
  b->slot->SetChip(&performer);
  partner.HideChip();
  // Set before the operation runs, so that it finds the jam on the performer.
  if (performer.jamType.empty()) performer.jamType = partner.jamType;
  if (const auto* operation = MixOperation::Find(mix->function)) operation->run(performer, partner);
}

}  // namespace lollimar
