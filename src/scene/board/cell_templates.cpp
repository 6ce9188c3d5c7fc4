// The cells and what is fixed to them. Marks are laid out for gravity that pulls down.
#include "board/field/slot.h"
#include "board/field/slot_flow.h"
#include "engine/graphics/camera.h"
#include "scene/board/piece_kit.h"
#include "scene/builders.h"
#include "scene/stage.h"
#include "shell/startup/project_parameters.h"

namespace lollimar {
namespace {

// Within the cells' layer. The rims of all cells run together into the board's frame.
enum CellOrder { kRimEdge, kRim, kTile };

struct Mark {
  const char* name;
  const char* art;
  const char* layer;
  int order = 0;
  float height = 0;  // world units above the cell's centre
  float rotation = 0;
};

constexpr Mark kMarks[] = {
    {"LightTile", "board/cell_light", BoardLayer::kCells, kTile},
    {"DarkTile", "board/cell_dark", BoardLayer::kCells, kTile},
    {"GravityMark", "board/gravity_arrow", BoardLayer::kFixtures, -1, -0.34F},
    {"Wall", "board/wall", BoardLayer::kFixtures, 0, 0, 90},
    {"Generator", "board/generator", BoardLayer::kFixtures, 1, 0.35F},
    {"TeleportIn", "board/teleport_in", BoardLayer::kFixtures, 2, -0.29F},
    {"TeleportOut", "board/teleport_out", BoardLayer::kFixtures, 2, 0.29F},
    {"SugarDrop", "board/sugar_exit", BoardLayer::kFixtures, 3, -0.39F},
};

void BuildCell(Object& cell) {
  AddSpriteChild(cell, "RimEdge", "board/rim_edge", BoardLayer::kCells, kRimEdge);
  AddSpriteChild(cell, "Rim", "board/rim", BoardLayer::kCells, kRim);
  cell.Add<Slot>();
  cell.Add<SlotGravity>();
  cell.Add<HitArea>(Vec2(ProjectParameters::main->slot_offset));
}

}  // namespace

void AddCellTemplates(Stage& stage) {
  stage.scene.AddTemplate("SlotEmpty", BuildCell);
  for (const Mark& mark : kMarks) {
    stage.scene.AddTemplate(mark.name, [&mark](Object& object) {
      Object& picture = AddSpriteChild(object, "Picture", mark.art, mark.layer, mark.order);
      picture.localPosition.y = mark.height;
      picture.localRotation = mark.rotation;
    });
  }
}

}  // namespace lollimar
