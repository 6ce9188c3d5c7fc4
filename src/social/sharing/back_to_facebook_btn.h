// Offers the way back when the social network's app has opened the game.
#pragma once

#include <string>

#include "engine/core/component.h"

namespace lollimar {

class Button;

class BackToFacebookBtn : public Component {
 public:
  Handle<Button> _buttonBackToFacebook;  // only ever switched on
  std::string iosPageLink;
  std::string storePageLink;  // a package's name follows directly

 private:
  void OnCreate() override;
  void Offer(bool enable, const std::string& package);
  void launchApp(const std::string& bundleId) const;
  void launchAndroidApp(const std::string& bundleId) const;
};

}  // namespace lollimar
