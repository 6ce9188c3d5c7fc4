/*
 * Hands a press of the home button to the session's QuitLevel, with the panel's OriginOfCall;
 * without a button or a session it does nothing.
 */
#include "shell/layout/pause_menu.h"

#include "engine/core/object.h"
#include "engine/ui/widgets.h"
#include "play/session_assistant.h"
#include "shell/screens/cpanel.h"

namespace lollimar {

void PauseMenu::OnCreate() {
  if (_backToHomeButton) _backToHomeButton->onClick.Subscribe(this, &PauseMenu::BackToHome);
}

void PauseMenu::BackToHome() {
  auto* session = _coreSessionAssistant ? _coreSessionAssistant->Get<SessionAssistant>() : nullptr;
  if (session != nullptr) session->QuitLevel(object().Require<CPanel>().OriginOfCall);
}

}  // namespace lollimar
