// The settings menu.
#include "scene/builders.h"
#include "scene/kit.h"
#include "scene/stage.h"
#include "shell/audio/audio_assistant.h"
#include "shell/screens/page_names.h"

namespace lollimar {

void AddSettingsPage(Stage& stage) {
  const Popup popup = stage.AddPopup(Pages::kSettings, "Settings/Title", 200);
  kit::GoesBack(kit::CloseButton(popup.card));
  kit::OnClick(
      kit::TextButton(popup.card, "Music", "Settings/Music", {0, -10}, {220, 64}, kit::Tone::Blue),
      [] { AudioAssistant::main->MuteButton(); });
  stage.AddPopupPage(Pages::kSettings, Scenery::Map);
}

}  // namespace lollimar
