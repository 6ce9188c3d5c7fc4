// On iOS, asks the player to allow notifications the first three times the prize wheel is opened.
#pragma once

#include "engine/core/component.h"

namespace lollimar {

class AskNotificationsPermission : public Component {
 public:
  Handle<Object> permissionPanel;
  Handle<Object> prizeWheel;

  // Shows one of the two.
  void ShowPanel();
  // The panel's two buttons; both go on to the wheel.
  void Answer(bool allowed);

 private:
  void Show(bool question) const;
};

}  // namespace lollimar
