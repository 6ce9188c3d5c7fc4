// The small components around the prize wheel.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"

namespace lollimar {

class Image;
class Sprite;
class Text;

// Beside the Button that opens the wheel: usable when a spin is ready, counting down until then.
class SpinRewardButton : public Component {
 public:
  Handle<Text> _readyText;  // its object's Animator plays while a spin is ready

  void SetButtonState();

 private:
  void OnCreate() override;
  void OnEnable() override { SetButtonState(); }
  void OnUpdate() override;
};

// Writes the multiplier on the wheel's slices.
class SpinWheelElementsCreator : public Component {
 public:
  std::vector<Handle<Object>> prizeWheel_RewardMines;

 private:
  void OnEnable() override;
};

// Shows what was won.
class WinWheelPrizePanel : public Component {
 public:
  Handle<Text> text;
  Handle<Image> image;

  void SetText(const std::string& shown) const;
  void SetImage(const Sprite& shown) const;
};

}  // namespace lollimar
