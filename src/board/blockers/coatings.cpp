/*
 * Peels jelly a layer at a time and replaces jam of one kind by another. The last layer of jelly
 * goes through a routine that ends by destroying the object. A new jam is instantiated under its
 * cell first and given its kind afterwards, for OnStart to read.
 */
#include "board/blockers/coatings.h"

#include <fmt/core.h>

#include "board/field/content_assistant.h"
#include "board/field/slot.h"
#include "engine/animation/animator.h"
#include "engine/animation/playing_clip.h"
#include "engine/graphics/graphic.h"
#include "events/events_mngr.h"
#include "shell/audio/audio_assistant.h"

namespace lollimar {

void Jelly::OnEnable() { EventsMngr::SendSpecifiedChipInField("Jelly", true); }

void Jelly::OnDisable() { EventsMngr::SendSpecifiedChipInField("Jelly", false); }

void Jelly::ShowLayers() {
  // The index is capped by the sprites there are: with two sprites, level 1 shows index 0 and
  // level 3 shows index 1. The level must be at least 1.
  sr->sprite = sprites.at(std::min<std::size_t>(level, sprites.size()) - 1);
}

void Jelly::JellyCrush() {
  if (level == 1) {
    StartRoutine(Melting());
    return;
  }
  --level;
  ShowLayers();
  object().Require<Animator>().Play("JellyCrush");
  AudioAssistant::Shot("JellyrHit");
}

Routine Jelly::Melting() {
  AudioAssistant::Shot("JellyCrush");
  ContentAssistant::main->GetEffect(crush_effect, object().position());
  // The clip is awaited before the object goes, or the animation would be cut short.
  co_await PlayingClip(object(), "BlockDestroy");
  object().Destroy();
}

void Jam::JamIt(Slot* slot, std::string_view kind) {
  if (slot == nullptr || kind.empty()) return;
  if (slot->jam) {
    if (slot->jam->type == kind) return;
    slot->jam->object().Destroy();
  }
  AddNew(*slot, kind);
}

std::string Jam::GetType(const Slot* slot) {
  return slot != nullptr && slot->jam ? slot->jam->type : std::string();
}

void Jam::AddNew(Slot& slot, std::string_view kind) {
  Object& jam = *ContentAssistant::main->GetItemUnder("Jam", slot.object());
  jam.name = fmt::format("Jam_{}x{}", slot.x(), slot.y());
  slot.jam = jam.Require<Jam>();
  slot.jam->type = kind;
}

void Jam::OnStart() {
  sr->sprite = type == kTypeB ? jamBsprite : jamAsprite;
  AudioAssistant::Shot("WeedCreate");
}

}  // namespace lollimar
