// Music, sound effects and praise voices by name, and the player's switches for each.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"

namespace lollimar {

class AudioAssistant : public Component {
 public:
  struct MusicTrack {
    std::string name;
    std::string track;
  };
  // One of the clips is drawn each time.
  struct Sound {
    std::string name;
    std::vector<std::string> clips;
  };
  using Voice = Sound;

  static constexpr const char* kMusicVolumeKey = "Music Volume";
  static constexpr const char* kMuteKey = "Mute";
  static constexpr const char* kMutedSFXKey = "MutedSFX";      // prefixed
  static constexpr const char* kMutedComboKey = "MutedCombo";  // prefixed

  static inline Handle<AudioAssistant> main;

  std::vector<MusicTrack> tracks;
  std::vector<Sound> sounds;
  std::vector<Voice> voices;
  Handle<Object> ComboFeedback;  // shown only while voices are on
  std::string currentTrack;

  // A name plays at most once in a mixing window, so twenty crushes in one step make one sound.
  // An unknown name plays nothing.
  static void Shot(std::string_view name);
  static void ShotVoice(std::string_view name);
  // Fades over to the track; the empty name fades the music out.
  void PlayMusic(const std::string& name);

  float musicVolume() const;
  float sfxVolume() const;
  void ChangeMusicVolume(float volume);
  void ChangeSFXVolume(float volume);

  // The float forms take a switch's value, where 1 is on.
  void MuteButton() { MuteButton(!mute); }
  void MuteButton(bool muted);
  void MuteButton(float switchValue);
  void MuteSFXButton(bool muted);
  void MuteSFXButton(float switchValue);
  void MuteComboButton(bool muted);
  void MuteComboButton(float switchValue);

  const Sound* GetSoundByName(std::string_view name) const;
  const Voice* GetVoiceByName(std::string_view name) const;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

  void PlayOnce(const Sound* sound, float volume);
  Routine FadeTo(std::string clip);
  float FullMusicVolume() const;

  std::vector<std::string> mixBuffer;
  float mixWindowSeconds_ = 0;
  bool mute = false;
  bool mutedSFX = false;
  bool mutedCombo = false;

  std::string musicClip_;
  bool musicPlaying_ = false;
  float sfxLevel_ = 0;
  float comboLevel_ = 0;
};

// Lets a clip's "SoundShot" event play an effect.
class AudioEvent : public Component {
 public:
  static void SoundShot(std::string_view name) { AudioAssistant::Shot(name); }

 private:
  void OnCall(std::string_view method, const std::string& argument) override {
    if (method == "SoundShot") SoundShot(argument);
  }
};

}  // namespace lollimar
