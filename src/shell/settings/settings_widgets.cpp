/*
 * Joins the settings menu's widgets to the stored preferences and the services behind them. A
 * slider's change goes straight to AudioAssistant or ServiceAssistant, and each time the menu is
 * enabled the sliders are set again from what is stored. The small components after that fold the
 * menu, restore a single slider and show the version.
 */
#include "shell/settings/settings_widgets.h"

#include "engine/core/object.h"
#include "engine/services/preferences.h"
#include "engine/services/screen.h"
#include "engine/ui/graphics.h"
#include "engine/ui/widgets.h"
#include "events/events_mngr.h"
#include "profile/prefs_mngr.h"
#include "shell/audio/audio_assistant.h"
#include "shell/notifications/notifications.h"
#include "shell/services/service_assistant.h"

namespace lollimar {

void SettingsButtonSetter::OnCreate() {
  const auto connect = [this](Slider* slider, auto setSwitch) {
    if (slider != nullptr) slider->onValueChanged.Subscribe(this, setSwitch);
  };
  connect(_musicSliders, [](float value) { AudioAssistant::main->MuteButton(value); });
  connect(_soundSlider, [](float value) { AudioAssistant::main->MuteSFXButton(value); });
  connect(_voiceSlider, [](float value) { AudioAssistant::main->MuteComboButton(value); });
  connect(_notificationSlider,
          [](float value) { ServiceAssistant::main->MuteNotification(value); });
}

void SettingsButtonSetter::OnEnable() {
  const auto restore = [](Slider* slider, const std::string& key, bool on) {
    // A switch that has never been stored leaves its slider at the value it already has.
    if (slider != nullptr && Prefs().HasKey(key)) slider->SetValue(on ? 1 : 0);
  };
  const std::string soundKey = PrefsMngr::Pref(AudioAssistant::kMutedSFXKey);
  const std::string voiceKey = PrefsMngr::Pref(AudioAssistant::kMutedComboKey);
  // The audio keys record muting, so they are inverted: a stored 1 puts the music slider at 0. The
  // notification key records "on" and is used directly. The music key is also the only audio key
  // read without PrefsMngr::Pref.
  restore(_musicSliders, AudioAssistant::kMuteKey, Prefs().GetInt(AudioAssistant::kMuteKey) != 1);
  restore(_soundSlider, soundKey, !Prefs().GetBool(soundKey));
  restore(_voiceSlider, voiceKey, !Prefs().GetBool(voiceKey));
  restore(_notificationSlider, Notifications::kActivatedKey,
          Prefs().GetBool(Notifications::kActivatedKey));
}

void SettingsButtonSetter::Close() {
  object().SetActive(false);
  object().Destroy();
}

// Flips the menu's own active flag, so one button both opens and closes it.
void SetingsMenuAnimator::ShowSettings(Object& menu) { menu.SetActive(!menu.activeSelf()); }
void SetingsMenuAnimator::OnEnable() { EventsMngr::SendOnUIChanges(); }
void SetingsMenuAnimator::OnDisable() { EventsMngr::SendOnUIChanges(); }

// The slider is looked up here because OnEnable uses the handle without a check.
void SliderValueFromMemory::OnCreate() { slider = object().Require<Slider>(); }
void SliderValueFromMemory::OnEnable() { slider->SetValue(Prefs().GetFloat(key)); }

void AppVersion::OnStart() { object().Require<Text>().text = "v" + DeviceInfo().appVersion; }

}  // namespace lollimar
