/*
 * Adds the managers that run a level and take the player's input. GameCamera must already be on
 * the stage, with a Camera on the same object, because the controls are given that camera here.
 */
#include "board/view/game_camera.h"
#include "engine/graphics/camera.h"
#include "play/input/control_assistant.h"
#include "play/session_assistant.h"
#include "scene/board/powerup_tables.h"
#include "scene/builders.h"
#include "scene/stage.h"

namespace lollimar {

void AddPlayManagers(Stage& stage) {
  LoadPowerupTables(stage.AddManager<SessionAssistant>("SessionAssistant"), stage.setup.dataFolder);
  stage.AddManager<ControlAssistant>("ControlAssistant").controlCamera =
      stage.Find<GameCamera>().object().Require<Camera>();
}

}  // namespace lollimar
