// The board's managers, its cameras and the levels.
#include "board/field/content_assistant.h"
#include "board/field/field_assistant.h"
#include "board/levels/level.h"
#include "board/levels/level_file.h"
#include "board/pieces/animation_assistant.h"
#include "board/view/game_camera.h"
#include "engine/graphics/camera.h"
#include "scene/board/piece_kit.h"
#include "scene/builders.h"
#include "scene/stage.h"

namespace lollimar {
namespace {

// Builds two cameras on one rig. The overlay is a child, so it moves with the rig, and its greater
// depth is meant for what has to appear above the interface.
void AddCameras(Scene& scene) {
  Object& rig = scene.NewObject("GameCamera");
  rig.localPosition = GameCamera::kRestPosition;
  rig.Add<Camera>().depth = Depth::kWorld;

  auto& overlay = rig.AddChild("OverlayCamera").Add<Camera>();
  overlay.depth = Depth::kAboveInterface;
  overlay.layer = GameCamera::kOverlayLayer;
  rig.Add<GameCamera>().overlay = overlay;
}

void AddLevels(Stage& stage) {
  // Read once and handed to the reader for all levels.
  const LevelVocabulary vocabulary = ReadVocabulary(stage.Data("pieces.json"));
  Object& levels = stage.scene.NewObject("Levels");
  for (const LevelProfile& design :
       ReadLevels(stage.setup.dataFolder / "levels", stage.setup.firstLevel, vocabulary)) {
    // Each level becomes a child named by its UID, which carries the design it was read from.
    levels.AddChild(design.levelUID).Add<Level>(design);
  }
}

}  // namespace

void AddBoardManagers(Stage& stage) {
  using namespace BoardLayer;
  // The list runs from the back to the front: coatings lie under the pieces, blockers over them.
  stage.scene.SetSortingLayers(
      {"Default", kCells, kCoatings, kPieces, kBlockers, kFixtures, kEffects, kForeground, kUI});
  stage.AddManager<ContentAssistant>("Content");
  stage.AddManager<FieldAssistant>("FieldBuilder");
  stage.AddManager<AnimationAssistant>("BoardAnimations");
  AddCameras(stage.scene);
  AddLevels(stage);
}

}  // namespace lollimar
