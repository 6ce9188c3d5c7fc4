// Makes the pause page's home button leave the level. Sits on the page's panel, whose origin it
// passes on.
#pragma once

#include "engine/core/component.h"

namespace lollimar {

class Button;

class PauseMenu : public Component {
 public:
  Handle<Button> _backToHomeButton;
  Handle<Object> _coreSessionAssistant;  // the object that carries the SessionAssistant

 private:
  void OnCreate() override;
  void BackToHome();
};

}  // namespace lollimar
