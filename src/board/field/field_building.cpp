// Builds the board of the selected level, a little in each step.
#include <fmt/core.h>

#include "board/blockers/blockers.h"
#include "board/blockers/coatings.h"
#include "board/effects/effect_components.h"
#include "board/field/content_assistant.h"
#include "board/field/field_assistant.h"
#include "board/field/slot.h"
#include "board/field/slot_flow.h"
#include "board/grid/utils.h"
#include "engine/core/scene.h"
#include "play/boosters/start_booster_button.h"
#include "play/session_assistant.h"
#include "shell/startup/project_parameters.h"

namespace lollimar {
namespace {

constexpr float kBorderDistance = 0.353F;  // world units from the cell's centre

Object& AddTo(const Slot& slot, std::string_view templateName) {
  return *Handle<Object>(ContentAssistant::main->GetItemUnder(templateName, slot.object()));
}

std::string NameAt(std::string_view kind, int2 coord) {
  return fmt::format("{}_{}x{}", kind, coord.x, coord.y);
}

// Marks are drawn for gravity that pulls down, and turned to match the cell's.
void AddMark(const Slot& slot, std::string_view templateName) {
  AddTo(slot, templateName).localRotation =
      Utils::SideToAngle(slot.slotGravity->gravityDirection) + 90;
}

// The cell and the level are set before Initialize, so that the blocker has both when it sets
// itself up.
void AddBlocker(Slot& slot, const SlotSettings& settings) {
  Object& blocker = AddTo(slot, settings.block_type);
  blocker.name = NameAt(settings.block_type, slot.coord);
  slot.block = blocker.Require<IBlock>();
  slot.block->slot = slot;
  slot.block->level = settings.block_level;
  slot.block->Initialize();
}

void AddJelly(Slot& slot, int layers) {
  Object& jelly = AddTo(slot, layers == 1   ? "SingleLayerJelly"
                              : layers == 2 ? "TwoLayersJelly"
                                            : "Jelly");
  jelly.name = NameAt("Jelly", slot.coord);
  slot.jelly = jelly.Require<Jelly>();
  slot.jelly->level = layers;
}

Routine RaisingWalls(std::vector<int2> positions, Side side) {
  for (const int2 position : positions) {
    co_await NextStep();
    Slot* slot = Slot::GetSlot(position);
    if (slot == nullptr) continue;
    // The neighbour has to be fetched first, because SetWall clears the link that leads to it. Its
    // own SetWall still matters: it records the wall on the mirrored side and cuts that cell's
    // diagonals where needed. A left wall on (3,2) thus becomes a right wall on (2,2).
    Slot* behind = (*slot)[side];
    slot->SetWall(side);
    if (behind != nullptr) behind->SetWall(Utils::MirrorSide(side));
  }
}

void AddBorder(const Slot& slot, Side side) {
  constexpr std::array kSideNames{"", "Top", "Bottom", "Right", "Left"};
  Object& border = AddTo(slot, "Wall");
  border.name = fmt::format("Wall_{}", kSideNames.at(static_cast<std::size_t>(side)));
  border.localPosition =
      Vec3(Utils::SideOffsetX(side), Utils::SideOffsetY(side), 0) * kBorderDistance;
  if (side == Side::Top || side == Side::Bottom) border.localRotation = 90;
  // The cells' own rim already frames the outer edges.
  border.SetActive(Slot::GetSlot(slot.coord + side) != nullptr);
}

// Shows the player where pieces come from and where they go.
void MarkFlow(const Slot& slot) {
  if (slot.generator) AddMark(slot, "Generator");
  if (slot.slotTeleport) AddMark(slot, "TeleportIn");
  if (slot.teleportTarget) AddMark(slot, "TeleportOut");
  if (slot.slotGravity->gravityDirection != Side::Bottom) AddMark(slot, "GravityMark");
}

}  // namespace

// Later steps lean on earlier ones. The folder must exist before cells are built under it, the
// cells must be registered before Slot::Initialize can link them, and the links must exist before
// walls cut them. Borders come after the walls, since they are added where a link is null.
Routine FieldAssistant::CreateField() {
  Utils::waitingStatus = "Level loading...";
  RemoveField();
  field = Field(LevelProfile::main->GetClone());
  // The session gets the same mask that coloured the field, and GetNewSimpleChip draws from it, so
  // later pieces keep to the level's colours.
  SessionAssistant::main->colorMask = field.colorMask;
  Slot::folder = Scene::Current().NewObject(kSlotsFolderName);

  for (const SlotSettings& settings : field.slots) {
    co_await NextStep();
    BuildCell(settings);
  }
  Slot::Initialize();
  co_await RaisingWalls(field.wall_vertical, Side::Left);
  co_await RaisingWalls(field.wall_horizontal, Side::Bottom);

  for (const SlotSettings& settings : field.slots) {
    const Handle<Slot> slot = Slot::GetSlot(settings.position);
    MarkFlow(*slot);
    for (const Side side : Utils::straightSides) {
      // A null link means a wall or no cell at all; AddBorder tells them apart by coordinate and
      // shows only the wall.
      if ((*slot)[side] != nullptr) continue;
      co_await NextStep();
      AddBorder(*slot, side);
    }
  }
  SlotGravity::Reshading();
  co_await NextStep();
  SUBoosterButton::Generate(*Slot::folder);
}

void FieldAssistant::BuildCell(const SlotSettings& settings) {
  const int2 coord = settings.position;
  // Centres the board on the folder's origin: with a width of 9 the middle is 4, so column 0 lies
  // 4 offsets to one side and column 8 the same to the other.
  const Vec3 middle = Vec3(field.width - 1, field.height - 1, 0) / 2.0F;
  Object& cell = *ContentAssistant::main->GetItemUnder("SlotEmpty", *Slot::folder);
  cell.name = NameAt("Slot", coord);
  cell.localPosition = (Vec3(coord.x, coord.y, 0) - middle) * ProjectParameters::main->slot_offset;

  auto& slot = cell.Require<Slot>();
  // Registration comes first because PlaceChip finds the cell by its coordinate, and gravity is
  // set before AddMark reads it for the turn.
  slot.Register(coord);
  slot.slotGravity->gravityDirection = settings.gravity;
  AddTo(slot, (coord.x + coord.y) % 2 == 0 ? "DarkTile" : "LightTile");
  if (settings.generator) cell.Add<SlotGenerator>();
  if (settings.teleport != int2::Null) cell.Add<SlotTeleport>(settings.teleport);

  const FieldTarget target = LevelProfile::main->target;
  if (target == FieldTarget::SugarDrop && settings.IsSugarExit()) {
    slot.sugarDropSlot = true;
    AddMark(slot, "SugarDrop");
  }
  if (!settings.block_type.empty()) AddBlocker(slot, settings);
  if (target == FieldTarget::Jelly && settings.jelly_level > 0)
    AddJelly(slot, settings.jelly_level);
  if (target == FieldTarget::Jam) Jam::JamIt(&slot, settings.jam);
  // Checked after the blocker is in place, as some blockers leave no room for a piece. A chip type
  // that is not in the catalogue makes GetNewBomb return null and leaves the cell empty.
  if (!slot.block || slot.block->CanItContainChip()) {
    GetNewBomb(coord, settings.chip, slot.position(), settings.color_id);
  }
}

}  // namespace lollimar
