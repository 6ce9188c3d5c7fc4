// What the boosters' buttons share: the item they stand for, its count, and the info popup that
// the first tap brings up.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/graphics/sprite.h"

namespace lollimar {

class Image;
class Text;

// The info popup.
class BoosterInfo : public Component {
 public:
  std::string boosterItemId;
  Handle<Text> boosterTitle;
  Handle<Text> boosterDescription;
  Handle<Image> boosterImage;

  void ButtonOKClicked() const;
};

// Sits beside a Button.
class BoosterOffer : public Component {
 public:
  std::string boosterItemId;
  Handle<BoosterInfo> BoostersInfo;
  Sprite BoostersInfoImage;

 protected:
  // Long enough for the info popup to close.
  static constexpr float kAfterInfoSeconds = 0.8F;

  void OnCreate() override;

  // Every tap but the very first.
  virtual void OnClick() = 0;
  // Follows the info popup's OK, when the popup was about this booster.
  virtual Routine AfterInfo() = 0;

  void OpenMarket(const std::string& originOfCall = {}) const;

  // Waits for the info to close and then kAfterInfoSeconds more. A page shown in that time is the
  // player's next step and calls off what the OK asked for.
  Routine WaitOutTheInfo();
  bool NothingShownSinceTheInfo() const { return pagesShown_ == pagesAtClose_; }

 private:
  void ShowInfo() const;
  void OnBoostersInfoOKClicked(const std::string& p_boosterItemId);

  int pagesShown_ = 0;
  int pagesAtClose_ = 0;
};

}  // namespace lollimar
