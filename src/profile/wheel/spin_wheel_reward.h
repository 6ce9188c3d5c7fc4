// The prize wheel's page: it runs a spin, pays its prize and offers the higher multipliers.
//
// A spin's prize is drawn as it starts, and saved as owed along with the wait for the next one. It
// is paid when the wheel stops or, if the player never sees that, with the next page shown.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/scene.h"
#include "engine/graphics/sprite.h"

namespace lollimar {

class Button;
class Image;
class Text;

class SpinWheelReward : public Component {
 public:
  struct Multiplicator {
    Sprite sprite;
    int day = 0;
  };

  static inline LazyHandle<SpinWheelReward> main;

  Handle<Object> prizeWheel;  // carries the PrizeWheel
  Handle<Object> winPanel;    // carries the WinWheelPrizePanel
  Handle<Object> _prizePanel;
  Handle<Object> _playLevelPanel;  // in its place until a level has been played in this run
  Handle<Button> buttonSpin, buttonClose;
  Handle<Object> textSpin;
  Handle<Object> disableUI;
  // The first pair stands for the streak's second day, the other for its third.
  Handle<Button> _buttonUnlock4x, _buttonUnlock5x;
  Handle<Object> _lockImage4x, _lockImage5x;
  Handle<Image> _multiplicatorSprite;
  Handle<Text> _multiplicatorTextDay;
  std::vector<Multiplicator> MultiplicatorsList;

  void ShowWheelPanel();
  void Spin();
  // Pays the prize of a slice and shows it. An index outside the table pays nothing.
  void ShowRewardPanel(int index);
  void setWheelPrizeActive(bool p_active) const;
  static void SpinWheelClicked();

  // A social login raises the streak's ceiling to 2, and an invited friend to 3.
  void enableHigherRewards();
  static bool CanGetRewardMultiplicatorX3();

 private:
  void OnCreate() override;
  void OnEnable() override;
  void ShowStreak() const;
  void OnFriendsInvited(const std::vector<std::string>& ids);
};

}  // namespace lollimar
