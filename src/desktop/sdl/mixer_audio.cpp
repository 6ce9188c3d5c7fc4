// Sound through SDL_mixer.
#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <future>
#include <map>
#include <optional>
#include <utility>

#include "desktop/sdl/sdl_backends.h"
#include "desktop/sdl/sdl_handles.h"
#include "engine/core/log.h"

namespace lollimar::desktop {
namespace {

constexpr int kSamplesPerSecond = 44100;
constexpr int kBufferSamples = 1024;
constexpr int kVoices = 32;

int MixerVolume(float volume) {
  return volume > 0 ? static_cast<int>(std::lround(std::min(volume, 1.0F) * MIX_MAX_VOLUME)) : 0;
}

void IgnoreAlsaError(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                     const char* /*format*/, ...) {}

// ALSA prints a screenful of its own when there is no sound card; the log's one line is enough.
void QuietenAlsa() {
  using Handler = decltype(&IgnoreAlsaError);
  const auto setHandler =
      reinterpret_cast<int (*)(Handler)>(dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler"));
  if (setHandler != nullptr) setHandler(IgnoreAlsaError);
}

// Gives the reason when it fails. A sound server can take seconds to answer.
std::optional<std::string> OpenDevice() {
  QuietenAlsa();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return SDL_GetError();
  if (Mix_OpenAudio(kSamplesPerSecond, MIX_DEFAULT_FORMAT, 2, kBufferSamples) != 0) {
    std::string reason = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return reason;
  }
  Mix_AllocateChannels(kVoices);
  return std::nullopt;
}

class MixerAudio final : public platform::AudioOutput {
 public:
  explicit MixerAudio(std::filesystem::path folder) : folder_(std::move(folder)) {}

  ~MixerAudio() override {
    if (state_ == State::Opening && !opening_.get()) state_ = State::Open;
    if (state_ != State::Open) return;
    sounds_.clear();
    music_.reset();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  void Poll() override {
    if (state_ == State::Unopened) {
      // Not begun sooner, because SDL's subsystems must not start on two threads at once.
      opening_ = std::async(std::launch::async, [] {
        auto failure = OpenDevice();
        SDL_TLSCleanup();  // SDL frees its data only for threads of its own making
        return failure;
      });
      state_ = State::Opening;
    }
    if (state_ != State::Opening) return;
    if (opening_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    if (const std::optional<std::string> failure = opening_.get()) {
      Log::Warning("No sound device, so the game is silent: {}", *failure);
      state_ = State::Silent;
    } else {
      state_ = State::Open;
      StartMusic();
    }
  }

  void PlayOnce(const std::string& clip, float volume) override {
    if (state_ != State::Open || MixerVolume(volume) == 0) return;
    const auto [sound, added] = sounds_.try_emplace(clip);
    if (added) {
      sound->second.reset(Mix_LoadWAV(FileOf(clip).c_str()));
      if (!sound->second) WarnOfUnreadable(clip);
    }
    if (!sound->second) return;
    int voice = Mix_GroupAvailable(-1);
    if (voice < 0) voice = Mix_GroupOldest(-1);
    Mix_Volume(voice, MixerVolume(volume));
    Mix_PlayChannel(voice, sound->second.get(), 0);
  }

  void PlayMusic(const std::string& clip) override {
    musicClip_ = clip;
    if (state_ == State::Open) StartMusic();
  }

  void StopMusic() override { PlayMusic({}); }

  void SetMusicVolume(float volume) override {
    musicVolume_ = MixerVolume(volume);
    if (state_ == State::Open) Mix_VolumeMusic(musicVolume_);
  }

  void SetMusicPaused(bool paused) override {
    if (std::exchange(musicPaused_, paused) == paused || state_ != State::Open) return;
    paused ? Mix_PauseMusic() : Mix_ResumeMusic();
  }

 private:
  enum class State { Unopened, Opening, Open, Silent };

  std::filesystem::path FileOf(const std::string& clip) const { return folder_ / (clip + ".ogg"); }

  static void WarnOfUnreadable(const std::string& clip) {
    Log::Warning("Cannot play \"{}\": {}", clip, SDL_GetError());
  }

  void StartMusic() {
    constexpr int kForever = -1;
    music_.reset();
    Mix_VolumeMusic(musicVolume_);
    if (musicClip_.empty()) return;
    music_.reset(Mix_LoadMUS(FileOf(musicClip_).c_str()));
    if (!music_ || Mix_PlayMusic(music_.get(), kForever) != 0) WarnOfUnreadable(musicClip_);
    if (musicPaused_) Mix_PauseMusic();
  }

  std::filesystem::path folder_;
  State state_ = State::Unopened;
  std::future<std::optional<std::string>> opening_;
  std::map<std::string, SdlHandle<Mix_Chunk, Mix_FreeChunk>> sounds_;  // null where unreadable
  SdlHandle<Mix_Music, Mix_FreeMusic> music_;
  std::string musicClip_;
  int musicVolume_ = MIX_MAX_VOLUME;
  bool musicPaused_ = false;
};

}  // namespace

std::unique_ptr<platform::AudioOutput> MakeAudioOutput(const AssetFolders& assets) {
  return std::make_unique<MixerAudio>(assets.audio);
}

}  // namespace lollimar::desktop
