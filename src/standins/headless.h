// What a run with no window, speaker, disk or real time uses in their place.
#pragma once

#include <deque>
#include <string>

#include "platform/audio_output.h"
#include "platform/clock.h"
#include "platform/input_source.h"
#include "platform/preference_store.h"

namespace lollimar {

// Moves only when told to.
class VirtualClock : public platform::Clock {
 public:
  using TimePoint = std::chrono::system_clock::time_point;
  static constexpr TimePoint kDefaultStart =
      std::chrono::sys_days(std::chrono::year(2025) / 3 / 5) + std::chrono::hours(12);

  explicit VirtualClock(TimePoint start = kDefaultStart) : start_(start) {}

  void Advance(double seconds) { elapsedSeconds_ += seconds; }
  // As when the device sleeps or its owner sets it: the calendar moves and no step runs.
  void AdvanceCalendar(TimePoint::duration span) { start_ += span; }

  double MonotonicSeconds() const override { return elapsedSeconds_; }
  TimePoint UtcNow() const override;

 private:
  TimePoint start_;
  double elapsedSeconds_ = 0;
};

class ScriptedInput : public platform::InputSource {
 public:
  void Push(const platform::InputEvent& event) { events_.push_back(event); }
  std::optional<platform::InputEvent> Next() override;

 private:
  std::deque<platform::InputEvent> events_;
};

class MemoryPreferenceStore : public platform::PreferenceStore {
 public:
  platform::PreferenceValues values;

  platform::PreferenceValues Load() override { return values; }
  void Commit(const platform::PreferenceChanges& changes) override;
};

// Plays nothing, and remembers what it would have played.
class SilentAudio : public platform::AudioOutput {
 public:
  struct Shot {
    std::string clip;
    float volume = 0;
  };

  std::deque<Shot> shots;  // the latest ones
  std::string music;
  float musicVolume = 0;

  void PlayOnce(const std::string& clip, float volume) override;
  void PlayMusic(const std::string& clip) override { music = clip; }
  void StopMusic() override { music.clear(); }
  void SetMusicVolume(float volume) override { musicVolume = volume; }
};

}  // namespace lollimar
