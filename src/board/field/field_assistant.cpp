/*
 * Runs the start of a level and puts new pieces into cells. StartLevel launches one routine that
 * waits for the panels, takes a life, builds the field with the session disabled and then starts
 * that session. The makers of pieces end in PlaceChip, which instantiates a template and hands the
 * piece to its cell; powerups take the same path before the old piece is destroyed. Hits are
 * passed to the jelly, blocker or stones that the addressed cells hold.
 */
#include "board/field/field_assistant.h"

#include <algorithm>

#include "board/blockers/blockers.h"
#include "board/blockers/coatings.h"
#include "board/field/content_assistant.h"
#include "board/field/slot.h"
#include "board/grid/utils.h"
#include "board/pieces/chip.h"
#include "board/view/game_camera.h"
#include "engine/core/random.h"
#include "engine/core/services.h"
#include "engine/services/preferences.h"
#include "platform/analytics.h"
#include "play/session_assistant.h"
#include "profile/profile_assistant.h"
#include "server/srv_manager.h"
#include "shell/screens/cpanel.h"
#include "shell/screens/page_names.h"
#include "shell/screens/ui_assistant.h"

namespace lollimar {
namespace {

// Out of sight of the new field, for the step before the glide in takes over.
constexpr Vec3 kCameraStart{0, 20, -10};

const char* ColorName(int colorId) {
  // Ids outside the range are clamped, so an id of -1 gives the name at index 0 instead of reading
  // outside the table.
  return Chip::chipTypes[std::clamp(colorId, 0, kColorCount - 1)];
}

const ChipInfo* FindChipInfo(std::string_view type) {
  for (const ChipInfo& info : SessionAssistant::main->chipInfos) {
    if (info.name == type) return &info;
  }
  return nullptr;
}

void ReportFirstInteraction() {
  constexpr char kReportedKey[] = "LMST_FirstInteraction";
  if (!*SrvManager::EnableCustomEventsAnayltics || Prefs().HasKey(kReportedKey)) return;
  Use<platform::StandardAnalytics>().FirstInteraction();
  Prefs().SetInt(kReportedKey, 1);
}

bool PanelsAtRest() { return *CPanel::uiAnimation <= 0; }

}  // namespace

void FieldAssistant::StartLevel() {
  // A second call while the routine runs is dropped, so it cannot take another life or build over
  // a half-made field.
  if (loading()) return;
  ReportFirstInteraction();
  starting_ = StartRoutine(StartingLevel());
}

Routine FieldAssistant::StartingLevel() {
  co_await Until(PanelsAtRest);
  UIAssistant::main->ShowPage(Pages::kLoading);
  co_await Until(PanelsAtRest);
  ProfileAssistant::main->ConsumeAsset(ItemId::kLive, 1);

  // The session stays disabled over the many steps of CreateField, and is enabled again only once
  // the cells and their pieces exist.
  SessionAssistant::main->SetEnabled(false);
  SessionAssistant::Reset();
  co_await CreateField();
  SessionAssistant::main->SetEnabled(true);
  ++SessionAssistant::main->eventCount;
  SessionAssistant::main->StartSession(LevelProfile::main->target, LevelProfile::main->limitation);
  GameCamera::main->object().SetPosition(kCameraStart);
}

void FieldAssistant::RemoveField() {
  if (Slot::folder) Slot::folder->Destroy();
}

Chip* FieldAssistant::PlaceChip(std::string_view templateName, int2 coord, Vec3 position) {
  Slot* slot = Slot::GetSlot(coord);
  if (slot == nullptr) return nullptr;
  // The old piece's place is read before SetChip below detaches it, and it overrides the position
  // passed in.
  if (const Chip* old = slot->chip()) position = old->position();
  const Object* piece = ContentAssistant::main->GetItem(templateName, position);
  if (piece == nullptr) return nullptr;
  slot->SetChip(&piece->Require<Chip>());
  return slot->chip();
}

Chip* FieldAssistant::GetNewSimpleChip(int2 coord, Vec3 position) {
  // The mask turns a colour of the design into a colour id: with four colours the index drawn is 0
  // to 3, so only ids that belong to this level come out.
  const int colorId = SessionAssistant::main->colorMask[Random::Range(0, field.colorCount)];
  return GetNewSimpleChip(coord, position, colorId);
}

Chip* FieldAssistant::GetNewSimpleChip(int2 coord, Vec3 position, int colorId) {
  const std::string color = ColorName(colorId);
  Chip* chip = PlaceChip("SimpleChip" + color, coord, position);
  if (chip != nullptr) chip->object().name = "Chip_" + color;
  return chip;
}

Chip* FieldAssistant::GetNewStone(int2 coord, Vec3 position) {
  return PlaceChip("Stone", coord, position);
}

Chip* FieldAssistant::GetSugarChip(int2 coord, Vec3 position) {
  return PlaceChip("Sugar", coord, position);
}

Chip* FieldAssistant::GetNewBomb(int2 coord, std::string_view type, Vec3 position, int colorId) {
  const ChipInfo* info = FindChipInfo(type);
  if (info == nullptr) return nullptr;
  // The colour name is appended only for catalogue entries that come in colours; the others have a
  // single template.
  return PlaceChip(info->contentName + (info->color ? ColorName(colorId) : ""), coord, position);
}

Chip* FieldAssistant::AddPowerup(int2 coord, std::string_view type) {
  const Slot* slot = Slot::GetSlot(coord);
  if (slot == nullptr) return nullptr;
  Chip* old = slot->chip();
  // Sugar that is lost is never made again, and its level could not be won.
  if (old != nullptr && old->chipType == kSugarType) return nullptr;

  const int colorId = old != nullptr ? old->id : Random::Range(0, kColorCount);
  Chip* powerup = GetNewBomb(coord, type, slot->position(), colorId);
  // The old piece goes only when its replacement exists. A failed GetNewBomb returns before any
  // SetChip, so the cell then keeps what it had.
  if (powerup != nullptr && old != nullptr) {
    old->destroying = true;
    old->object().Destroy();
  }
  return powerup;
}

Chip* FieldAssistant::AddPowerup(std::string_view type) {
  std::vector<Chip*> plain;
  for (Chip* chip : chips_) {
    if (chip->chipType == kSimpleChipType && !chip->busy() && chip->slot) plain.push_back(chip);
  }
  const Chip* chosen = Utils::GetRandom(plain);
  return chosen != nullptr ? AddPowerup(chosen->slot->coord, type) : nullptr;
}

void FieldAssistant::JellyCrush(int2 coord) {
  const Slot* slot = Slot::GetSlot(coord);
  if (slot != nullptr && slot->jelly) slot->jelly->JellyCrush();
}

void FieldAssistant::BlockCrush(int2 coord, bool radius, bool force) {
  if (radius) {
    for (const Side side : Utils::straightSides) {
      // Neighbours are looked up by coordinate and not by link, so a wall between two cells does
      // not stop the hit.
      const Slot* near = Slot::GetSlot(coord + side);
      if (near == nullptr) continue;
      if (near->block && near->block->CanBeCrushedByNearSlot()) near->block->BlockCrush(force);
      if (Chip* chip = near->chip(); chip != nullptr && chip->chipType == kStoneType) {
        chip->DestroyChip();
      }
    }
  }
  const Slot* slot = Slot::GetSlot(coord);
  if (slot != nullptr && slot->block) slot->block->BlockCrush(force);
}

}  // namespace lollimar
