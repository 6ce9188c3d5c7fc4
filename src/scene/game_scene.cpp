/*
 * Builds the whole game in a single Scene::Load call, passing one Stage from builder to builder.
 * Managers come first, then templates, then pages, because later builders look up on the stage
 * what earlier ones have put there. Stage::Finish closes the work and names the page to begin
 * with.
 */
#include "scene/game_scene.h"

#include "scene/builders.h"
#include "scene/stage.h"
#include "shell/screens/page_names.h"

namespace lollimar {

// Components are created and started in this order, and within a tier later panels lie on top.
void LoadGameScene(Scene& scene, const SceneSetup& setup) {
  scene.Load([&] {
    Stage stage(scene, setup);

    // Managers.
    AddShellManagers(stage);
    AddServerManagers(stage);
    AddProfileManagers(stage);
    AddSocialManagers(stage);
    AddBoardManagers(stage);
    AddPlayManagers(stage);
    // Needs the store assistant on the stage, as the wheel's prizes are checked against the
    // store's goods.
    AddServiceManagers(stage);
    AddAdManager(stage);

    // Templates.
    AddCellTemplates(stage);
    AddPlainPieceTemplates(stage);
    AddObstacleTemplates(stage);
    AddPowerupTemplates(stage);
    AddBoosterTemplates(stage);

    // Pages.
    AddMapPage(stage);
    AddStorePages(stage);
    AddNotEnoughLifesPage(stage);
    AddContinuePages(stage);
    AddLevelPopups(stage);
    AddLoadingPage(stage);
    AddBoostersInfoPage(stage);
    AddFieldPage(stage);
    AddBoosterPage(stage);
    // Looks up the SessionAssistant, so it cannot move above AddPlayManagers.
    AddPausePage(stage);
    AddWinPages(stage);
    AddLosePage(stage);
    AddSharing(stage);
    AddLeaderboardPage(stage);
    AddSocialButtons(stage);
    AddSettingsPage(stage);
    AddWheelPage(stage);
    AddPromptPages(stage);
    AddDiagnostics(stage);

    stage.Finish(Pages::kLevelList);
  });
}

}  // namespace lollimar
