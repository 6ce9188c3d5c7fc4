/*
 * Gives the pages that end a level a home button that quits the session, and registers a dimmed
 * page whose name must also be that of its popup's panel.
 */
#include "scene/field/end_pages.h"

#include "play/session_assistant.h"
#include "scene/field/field_layouts.h"
#include "scene/kit.h"
#include "scene/stage.h"
#include "shell/layout/android_back_button.h"

namespace lollimar {

void AddHomeButton(Object& card) {
  Button& home =
      kit::IconButton(card, "Home", "icons/home", {-138, kEndButtonsY}, 60, kit::Tone::Pink);
  kit::OnClick(home, [] { SessionAssistant::main->Quit(); }).object().Add<AndroidBackButton>();
}

void AddEndPage(Stage& stage, const std::string& name) {
  stage.AddPage({.name = name, .panels = {kFieldBackgroundPanel, name}, .dimmed = true});
}

}  // namespace lollimar
