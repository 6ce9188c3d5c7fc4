// The button that declines the offer of a continue.
#pragma once

#include "engine/core/component.h"

namespace lollimar {

class Button;

class NoMoreMovesBtnsMngr : public Component {
 public:
  Handle<Button> cancelButton;

  void cancelContinue();

 private:
  void OnCreate() override;
};

}  // namespace lollimar
