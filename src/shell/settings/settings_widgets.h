// The working parts of the settings menu.
#pragma once

#include <string>

#include "engine/core/component.h"

namespace lollimar {

class Slider;

// Binds on-off sliders to the player's switches. Any of them may be left out.
class SettingsButtonSetter : public Component {
 public:
  Handle<Slider> _musicSliders;
  Handle<Slider> _soundSlider;
  Handle<Slider> _voiceSlider;
  Handle<Slider> _notificationSlider;

  // For good: the object is destroyed.
  void Close();

 private:
  void OnCreate() override;
  void OnEnable() override;
};

// Folds a menu in and out, and lets the widgets that depend on what is visible look again.
class SetingsMenuAnimator : public Component {
 public:
  static void ShowSettings(Object& menu);

 private:
  void OnEnable() override;
  void OnDisable() override;
};

// Sets the Slider beside it from a stored number whenever it is shown.
class SliderValueFromMemory : public Component {
 public:
  std::string key;

 private:
  void OnCreate() override;
  void OnEnable() override;

  Handle<Slider> slider;
};

// Puts the game's version into the Text beside it.
class AppVersion : public Component {
  void OnStart() override;
};

}  // namespace lollimar
