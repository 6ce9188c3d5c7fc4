// The scene's one random generator: a seed and the inputs fix a run.
#pragma once

#include <cstdint>

namespace lollimar {

// Small, fast and the same on every standard library.
class RandomSequence {
 public:
  RandomSequence() = default;
  explicit RandomSequence(std::uint64_t seed) : state_(seed) {}

  std::uint64_t Next();
  // From min up to but not including max; min when that range is empty.
  int Range(int min, int max);
  // Both ends included.
  float Range(float min, float max);

 private:
  std::uint64_t state_ = 0;
};

namespace Random {

RandomSequence& Shared();
inline int Range(int min, int max) { return Shared().Range(min, max); }
inline float Range(float min, float max) { return Shared().Range(min, max); }
// From 0 to 1, both included.
inline float Value() { return Range(0.0F, 1.0F); }

}  // namespace Random
}  // namespace lollimar
