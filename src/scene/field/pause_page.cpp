// The pause menu, which stops the level's clock.

#include "engine/services/localization.h"
#include "play/session_assistant.h"
#include "scene/builders.h"
#include "scene/kit.h"
#include "scene/stage.h"
#include "shell/layout/android_back_button.h"
#include "shell/layout/pause_menu.h"
#include "shell/screens/page_names.h"

namespace lollimar {

void AddPausePage(Stage& stage) {
  // Both parts of the popup are used: what the player sees goes on the card, the PauseMenu
  // component on the panel.
  const Popup popup = stage.AddPopup(Pages::kPause, "Pause/Title", 420);
  Object& card = popup.card;
  AddSoundSwitches(kit::Node(card, "Switches", {0, 108}, {340, 96}));

  Button& resume =
      kit::TextButton(card, "Resume", "Pause/Resume", {0, 6}, {260, 72}, kit::Tone::Green);
  // Resume is a plain step back to the page before. The back key component on the same button
  // gives the key the same effect.
  kit::GoesBack(resume).object().Add<AndroidBackButton>();

  kit::OnClick(
      kit::TextButton(card, "Restart", "Pause/Restart", {-86, -82}, {162, 60}, kit::Tone::Blue),
      [] { SessionAssistant::main->RestartLevel(); });
  auto& menu = popup.panel.Add<PauseMenu>();
  // Home gets no action here beyond its click sound, as the button is handed to the menu component
  // instead.
  menu._backToHomeButton =
      kit::TextButton(card, "Home", "Pause/Home", {86, -82}, {162, 60}, kit::Tone::Pink);
  // Looks up a manager that must already be on the stage, so the play managers have to be added
  // before this page.
  menu._coreSessionAssistant = stage.Find<SessionAssistant>().object();

  kit::Picture(card, "Heart", "ui/heart_broken", {-146, -150}, {40, 40});
  kit::Paragraph(card, "Warning", Translate("Pause/LifeWarning"), {22, -150}, {288, 50},
                 kit::kBody.Sized(15));
  stage.AddPopupPage(Pages::kPause, Scenery::Field, 0.0F);
}

}  // namespace lollimar
