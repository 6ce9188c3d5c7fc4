#include "board/powerups/powerup.h"

#include "board/blockers/coatings.h"
#include "board/field/content_assistant.h"
#include "board/field/field_assistant.h"
#include "board/field/slot.h"
#include "play/session_assistant.h"
#include "shell/audio/audio_assistant.h"

namespace lollimar {

void Powerup::OnCreate() {
  birth_ = SessionAssistant::main->eventCount;
  AudioAssistant::Shot(createSound_);
}

bool Powerup::SparedAsNewborn() {
  if (birth_ != SessionAssistant::main->eventCount) return false;
  chip().destroying = false;
  // A line blast may have been holding it still, and will not come back to let it go.
  chip().SetBusy(false);
  return true;
}

void Powerup::BeginMix() {
  chip().SetBusy(true);
  chip().destroyable = false;
}

void Powerup::PickUpJam() {
  if (std::string jam = Jam::GetType(chip().slot); !jam.empty()) chip().jamType = std::move(jam);
}

void Powerup::CrushChip(Chip& victim) const {
  victim.jamType = chip().jamType;
  victim.DestroyChip();
}

void Powerup::ShowAura() const { aura->SetActive(true); }

void Powerup::LeaveCrushEffect() const {
  ContentAssistant::main->GetEffect(crush_effect, chip().position());
}

int2 Powerup::coord() const {
  return chip().slot ? chip().slot->coord : object().parent()->Require<Slot>().coord;
}

void Powerup::CountEvent() { SessionAssistant::main->EventCounter(false); }

void Powerup::HitCell(int2 coord) {
  FieldAssistant::main->BlockCrush(coord, /*radius=*/false);
  FieldAssistant::main->JellyCrush(coord);
}

bool Powerup::BlastCell(int2 coord, const std::string& jam) {
  Slot* slot = Slot::GetSlot(coord);
  if (slot == nullptr) return false;
  // The forced hit clears a branch at once, but the branch has still taken it for its piece.
  const bool sheltered = slot->block != nullptr;
  FieldAssistant::main->BlockCrush(coord, /*radius=*/false, /*force=*/true);
  FieldAssistant::main->JellyCrush(coord);
  Jam::JamIt(slot, jam);
  Chip* victim = slot->chip();
  if (victim == nullptr) return false;
  victim->SetScore(kBlastShare);
  victim->jamType = jam;
  if (!sheltered) victim->DestroyChip();
  return true;
}

Chip* Powerup::Convert(const Chip* piece, std::string_view type) {
  // Replacing a power-up that is going off would cut its work short.
  if (piece == nullptr || !piece->slot || piece->destroying || !piece->destroyable) return nullptr;
  return FieldAssistant::main->AddPowerup(piece->slot->coord, type);
}

Chip* Powerup::ChipAt(int2 coord) {
  const Slot* slot = Slot::GetSlot(coord);
  return slot != nullptr ? slot->chip() : nullptr;
}

bool Powerup::InGrid(int2 coord) {
  return coord.IsItHit(0, 0, LevelProfile::main->width - 1, LevelProfile::main->height - 1);
}

std::vector<Chip*> Powerup::ChipsOnBoard() {
  std::vector<Chip*> chips;
  for (const Slot* slot : *Slot::all) {
    if (slot->chip() != nullptr) chips.push_back(slot->chip());
  }
  return chips;
}

}  // namespace lollimar
