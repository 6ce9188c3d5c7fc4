// The builders of the scene, one to a page or family. LoadGameScene gives their order.
#pragma once

namespace lollimar {

class Object;
class Stage;

// Managers.
void AddShellManagers(Stage& stage);
void AddServerManagers(Stage& stage);
void AddProfileManagers(Stage& stage);
void AddPlayManagers(Stage& stage);
void AddSocialManagers(Stage& stage);
void AddBoardManagers(Stage& stage);
void AddServiceManagers(Stage& stage);
void AddAdManager(Stage& stage);

// Templates.
void AddCellTemplates(Stage& stage);
void AddPlainPieceTemplates(Stage& stage);
void AddObstacleTemplates(Stage& stage);
void AddBoosterTemplates(Stage& stage);
void AddPowerupTemplates(Stage& stage);

// Pages.
void AddMapPage(Stage& stage);
void AddLevelPopups(Stage& stage);
void AddLoadingPage(Stage& stage);
void AddBoostersInfoPage(Stage& stage);
void AddFieldPage(Stage& stage);
void AddBoosterPage(Stage& stage);
void AddPausePage(Stage& stage);
void AddWinPages(Stage& stage);
void AddLosePage(Stage& stage);
void AddSharing(Stage& stage);
void AddLeaderboardPage(Stage& stage);
void AddSocialButtons(Stage& stage);
void AddStorePages(Stage& stage);
void AddNotEnoughLifesPage(Stage& stage);
void AddContinuePages(Stage& stage);
void AddSettingsPage(Stage& stage);
void AddWheelPage(Stage& stage);
void AddPromptPages(Stage& stage);
void AddDiagnostics(Stage& stage);

// The switches for music, sounds and voice, in a place of 340 x 96.
void AddSoundSwitches(Object& place);

}  // namespace lollimar
