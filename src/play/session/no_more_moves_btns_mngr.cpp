#include "play/session/no_more_moves_btns_mngr.h"

#include "engine/ui/widgets.h"
#include "play/session_assistant.h"
#include "shell/screens/cpanel.h"
#include "shell/screens/ui_assistant.h"

namespace lollimar {

void NoMoreMovesBtnsMngr::OnCreate() {
  if (cancelButton) cancelButton->onClick.Subscribe(this, &NoMoreMovesBtnsMngr::cancelContinue);
}

void NoMoreMovesBtnsMngr::cancelContinue() {
  // Going back while the page slides in or out would drop a page from the stack and close nothing.
  if (!SessionAssistant::main->wait || *CPanel::uiAnimation > 0) return;
  SessionAssistant::main->Continue();
  UIAssistant::main->ShowPreviousPage();
}

}  // namespace lollimar
