// Sound output. Clips are named by their path under assets/audio, without the extension.
#pragma once

#include <string>

#include "platform/service.h"

namespace lollimar::platform {

class AudioOutput : public Service {
 public:
  // Volumes run from 0 to 1. One-shot clips overlap; music loops and replaces the music before it.
  virtual void PlayOnce(const std::string& clip, float volume) = 0;
  virtual void PlayMusic(const std::string& clip) = 0;
  virtual void StopMusic() = 0;
  virtual void SetMusicVolume(float volume) = 0;
  // Holds this music, and any that replaces it, where it is.
  virtual void SetMusicPaused(bool /*paused*/) {}
};

}  // namespace lollimar::platform
