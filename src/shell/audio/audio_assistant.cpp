/*
 * Plays named effects, voices and music through the platform's audio output, at levels that follow
 * the player's stored switches. Effects and voices pass through one list of recently played names,
 * which OnUpdate empties at intervals. Music runs as a single routine that fades the old clip out
 * before it brings in the new one. The switches write their preference as well as the field in
 * use, and OnCreate and OnStart read the preferences back.
 */
#include "shell/audio/audio_assistant.h"

#include <algorithm>

#include "board/grid/utils.h"
#include "engine/core/object.h"
#include "engine/core/services.h"
#include "engine/services/preferences.h"
#include "platform/audio_output.h"
#include "profile/prefs_mngr.h"
#include "shell/startup/project_parameters.h"

namespace lollimar {
namespace {

constexpr const char* kSFXVolumeKey = "SFX Volume";

constexpr float kDefaultMusicVolume = 0.8F;
constexpr float kDefaultSFXVolume = 0.5F;
constexpr float kStartSFXLevel = 0.8F;
constexpr float kVoiceLevel = 0.6F;
constexpr float kFadeSeconds = 0.3F;
constexpr float mixBufferClearDelay = 0.05F;

platform::AudioOutput& Output() { return Use<platform::AudioOutput>(); }

// Rounding comes first, so 0.9 counts as on and 0.2 as off. Any other whole number, such as 2, is
// off too.
bool IsOff(float switchValue) { return RoundToInt(switchValue) != 1; }

// The pointer leads into the table itself, so it holds only as long as the table isn't changed.
const AudioAssistant::Sound* Named(const std::vector<AudioAssistant::Sound>& table,
                                   std::string_view name) {
  const auto found = std::ranges::find(table, name, &AudioAssistant::Sound::name);
  return found != table.end() ? &*found : nullptr;
}

}  // namespace

void AudioAssistant::OnCreate() {
  main = this;
  // Also writes the value back, so a default becomes a stored preference on the first run.
  ChangeMusicVolume(musicVolume());
  ChangeSFXVolume(sfxVolume());
  for (const char* key : {kMutedSFXKey, kMutedComboKey}) {
    if (!Prefs().HasKey(PrefsMngr::Pref(key))) Prefs().SetBool(PrefsMngr::Pref(key), false);
  }
  mute = Prefs().GetInt(kMuteKey) == 1;
}

void AudioAssistant::OnStart() {
  mutedSFX = Prefs().GetBool(PrefsMngr::Pref(kMutedSFXKey));
  sfxLevel_ = mutedSFX ? 0 : kStartSFXLevel;
  // Goes through the switch's own method to set the voice level and the visibility of
  // ComboFeedback along with the flag.
  MuteComboButton(Prefs().GetBool(PrefsMngr::Pref(kMutedComboKey)));
}

// The window runs on its own and doesn't start anew with each sound. At 0.02 s a frame the sum
// reaches 0.06 after three updates, and the fourth empties the list. Unscaled time keeps it
// running when game time is slowed or stopped.
void AudioAssistant::OnUpdate() {
  if (mixWindowSeconds_ >= mixBufferClearDelay) {
    mixBuffer.clear();
    mixWindowSeconds_ = 0;
  }
  mixWindowSeconds_ += Time::UnscaledDelta();
}

void AudioAssistant::Shot(std::string_view name) {
  if (main) main->PlayOnce(main->GetSoundByName(name), main->sfxLevel_);
}

void AudioAssistant::ShotVoice(std::string_view name) {
  if (main) main->PlayOnce(main->GetVoiceByName(name), main->comboLevel_);
}

void AudioAssistant::PlayOnce(const Sound* sound, float volume) {
  // Effects and voices share the list, so an effect and a voice of the same name shut each other
  // out within a window.
  if (sound == nullptr || sound->clips.empty() || std::ranges::count(mixBuffer, sound->name) > 0) {
    return;
  }
  mixBuffer.push_back(sound->name);
  Output().PlayOnce(Utils::GetRandom(sound->clips), volume);
}

void AudioAssistant::PlayMusic(const std::string& name) {
  // The empty name leaves currentTrack alone, so that MuteButton can bring the same track back
  // later.
  if (!name.empty()) currentTrack = name;
  std::string clip;
  for (const MusicTrack& each : tracks) {
    // An unknown name leaves the clip empty and so ends the music. Of two tracks with the same
    // name, the later one is used.
    if (each.name == name) clip = each.track;
  }
  // The fade under way is dropped: left running, it could end last and bring its own track back.
  StopAllRoutines();
  StartRoutine(FadeTo(clip));
}

Routine AudioAssistant::FadeTo(std::string clip) {
  const float full = FullMusicVolume();
  // With no clip set there is nothing to fade, and the loop is skipped.
  for (float left = musicClip_.empty() ? 0 : kFadeSeconds; left > 0;
       left -= Time::UnscaledDelta()) {
    Output().SetMusicVolume(left * full);
    co_await NextStep();
  }

  // Must be worked out before the next two lines overwrite what it compares. A routine stopped
  // during the fade above has changed neither field, so its successor still knows which clip is
  // playing.
  const bool sameMusicPlays = musicPlaying_ && musicClip_ == clip;
  musicClip_ = clip;
  musicPlaying_ = !clip.empty() && !mute;
  if (!musicPlaying_) {
    Output().StopMusic();
    co_return;
  }

  Output().SetMusicVolume(0);
  // A clip that is already playing isn't started again; only its volume comes back.
  if (!sameMusicPlays) Output().PlayMusic(clip);
  for (float time = 0; time < kFadeSeconds; time += Time::UnscaledDelta()) {
    Output().SetMusicVolume(time * full);
    co_await NextStep();
  }
  Output().SetMusicVolume(full);
}

float AudioAssistant::musicVolume() const {
  return Prefs().GetFloat(kMusicVolumeKey, kDefaultMusicVolume);
}

float AudioAssistant::sfxVolume() const {
  return Prefs().GetFloat(kSFXVolumeKey, kDefaultSFXVolume);
}

float AudioAssistant::FullMusicVolume() const {
  // The player's setting is a share of the project's maximum: 0.8 with a maximum of 0.5 gives 0.4.
  // ProjectParameters::main must be set before OnCreate, which already gets here.
  return musicVolume() * ProjectParameters::main->music_volume_max;
}

void AudioAssistant::ChangeMusicVolume(float volume) {
  // The player's own value is stored, without the project's maximum, which would otherwise be
  // applied again at each reading.
  Prefs().SetFloat(kMusicVolumeKey, volume);
  Output().SetMusicVolume(FullMusicVolume());
}

void AudioAssistant::ChangeSFXVolume(float volume) {
  Prefs().SetFloat(kSFXVolumeKey, volume);
  sfxLevel_ = volume;
}

void AudioAssistant::MuteButton(bool muted) {
  // Set before PlayMusic, because FadeTo reads it to decide whether the clip may play.
  mute = muted;
  Prefs().SetInt(kMuteKey, mute ? 1 : 0);
  Prefs().Save();
  PlayMusic(mute ? "" : currentTrack);
}

void AudioAssistant::MuteSFXButton(bool muted) {
  mutedSFX = muted;
  Prefs().SetBool(PrefsMngr::Pref(kMutedSFXKey), mutedSFX);
  sfxLevel_ = mutedSFX ? 0 : kDefaultSFXVolume;
}

void AudioAssistant::MuteComboButton(bool muted) {
  mutedCombo = muted;
  Prefs().SetBool(PrefsMngr::Pref(kMutedComboKey), mutedCombo);
  // A muted voice still passes through PlayOnce, at volume 0, and so still enters the list of
  // recent names.
  comboLevel_ = mutedCombo ? 0 : kVoiceLevel;
  if (ComboFeedback) ComboFeedback->SetActive(!mutedCombo);
}

void AudioAssistant::MuteButton(float switchValue) { MuteButton(IsOff(switchValue)); }
void AudioAssistant::MuteSFXButton(float switchValue) { MuteSFXButton(IsOff(switchValue)); }
void AudioAssistant::MuteComboButton(float switchValue) { MuteComboButton(IsOff(switchValue)); }

// Gives null for an unknown name, which PlayOnce accepts.
const AudioAssistant::Sound* AudioAssistant::GetSoundByName(std::string_view name) const {
  return Named(sounds, name);
}

const AudioAssistant::Voice* AudioAssistant::GetVoiceByName(std::string_view name) const {
  return Named(voices, name);
}

}  // namespace lollimar
