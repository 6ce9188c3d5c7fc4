/*
 * Carries out the parts of a headless run that need more than a line: time, input, preferences and
 * sound.
 */
#include "standins/headless.h"

namespace lollimar {

VirtualClock::TimePoint VirtualClock::UtcNow() const {
  // Rounds the seconds to the clock's own tick, as fractional seconds do not convert to it
  // implicitly.
  return start_ +
         std::chrono::round<TimePoint::duration>(std::chrono::duration<double>(elapsedSeconds_));
}

std::optional<platform::InputEvent> ScriptedInput::Next() {
  if (events_.empty()) return std::nullopt;
  const platform::InputEvent event = events_.front();
  events_.pop_front();
  return event;
}

void MemoryPreferenceStore::Commit(const platform::PreferenceChanges& changes) {
  for (const auto& [key, value] : changes) {
    if (value) {
      values[key] = *value;
    } else {
      // A change without a value removes its key.
      values.erase(key);
    }
  }
}

void SilentAudio::PlayOnce(const std::string& clip, float volume) {
  constexpr std::size_t kKeptShots = 256;
  if (shots.size() == kKeptShots) shots.pop_front();
  shots.push_back({clip, volume});
}

}  // namespace lollimar
