// Lets the back key (Escape on a keyboard) press the button on its object, when a finger could:
// not under another page, and not while a panel animates.
#pragma once

#include "engine/core/component.h"

namespace lollimar {

class Button;

class AndroidBackButton : public Component {
 private:
  void OnCreate() override;
  void OnUpdate() override;

  Handle<Button> button;
};

}  // namespace lollimar
