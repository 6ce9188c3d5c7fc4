// Small tools that the board and level play share.
#pragma once

#include <iterator>
#include <string>
#include <string_view>

#include "board/grid/int2.h"
#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/core/routine.h"
#include "engine/core/scene_static.h"
#include "engine/core/time.h"

namespace lollimar {

// Two piece type names, equal to the same two in either order.
struct Pair {
  std::string a;
  std::string b;

  bool Equals(std::string_view one, std::string_view other) const {
    return (a == one && b == other) || (a == other && b == one);
  }
  bool operator==(const Pair& other) const { return Equals(other.a, other.b); }
};

namespace EasingFunctions {
constexpr float easeInOutQuad(float t) { return t < 0.5F ? 2 * t * t : (4 - 2 * t) * t - 1; }
}  // namespace EasingFunctions

namespace Utils {

// What the loading page says the game is doing.
inline SceneStatic<std::string> waitingStatus;

// Ends once the condition has held, without a break, for more than `delay` seconds of game time.
template <WaitCondition F>
Routine WaitFor(F condition, float delay) {
  for (float held = 0; held <= delay;) {
    held = condition() ? held + Time::Delta() : 0;
    co_await NextStep();
  }
}

// Any one element, or the element type's default when there is none.
template <class Collection>
typename Collection::value_type GetRandom(const Collection& collection) {
  if (collection.empty()) return {};
  return *std::next(collection.begin(), Random::Range(0, static_cast<int>(collection.size())));
}

// "01:16" for 75.2 seconds.
std::string ToTimerFormat(float seconds);

inline Vec3 ScaleVector(Vec3 vector, float x, float y, float z) { return vector * Vec3(x, y, z); }
inline Vec2 Vector3to2(Vec3 vector) { return {vector.x, vector.y}; }

}  // namespace Utils
}  // namespace lollimar

template <>
struct std::hash<lollimar::Pair> {
  std::size_t operator()(const lollimar::Pair& pair) const {
    return std::hash<std::string>()(pair.a) + std::hash<std::string>()(pair.b);
  }
};
