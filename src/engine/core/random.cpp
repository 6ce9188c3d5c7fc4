/*
 * Turns a 64-bit state into repeatable numbers. Both ranges draw one Next, except that an empty
 * int range draws none and leaves the sequence where it was.
 */
#include "engine/core/random.h"

#include "engine/core/scene_static.h"

namespace lollimar {

// SplitMix64.
std::uint64_t RandomSequence::Next() {
  std::uint64_t z = state_ += 0x9E3779B97F4A7C15ULL;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

int RandomSequence::Range(int min, int max) {
  if (max <= min) return min;
  // Taken in 64 bits, because max - min can overflow an int, as from -2000000000 to 2000000000.
  const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
  return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

float RandomSequence::Range(float min, float max) {
  constexpr int kBits = 24;  // all that a float holds
  // The divisor is the largest possible draw, so unit can reach exactly 1.
  const float unit = static_cast<float>(Next() >> (64 - kBits)) / ((1 << kBits) - 1);
  return min + (max - min) * unit;
}

RandomSequence& Random::Shared() {
  static SceneStatic<RandomSequence> shared;
  return shared;
}

}  // namespace lollimar
