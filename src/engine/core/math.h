// The arithmetic the rules share, so that clamping and rounding mean one thing everywhere.
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/geometry.h"

namespace lollimar {

inline constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;

inline float Clamp01(float t) { return std::clamp(t, 0.0F, 1.0F); }
// Halves go to the even neighbour.
inline int RoundToInt(double value) { return static_cast<int>(std::nearbyint(value)); }
inline int CeilToInt(double value) { return static_cast<int>(std::ceil(value)); }
inline int FloorToInt(double value) { return static_cast<int>(std::floor(value)); }

inline float SquaredLength(float v) { return v * v; }
inline float SquaredLength(Vec2 v) { return v.x * v.x + v.y * v.y; }
inline float SquaredLength(Vec3 v) { return v.x * v.x + v.y * v.y + v.z * v.z; }
template <class V>
float Length(V v) {
  return std::sqrt(SquaredLength(v));
}

template <class V>
bool NearlyEqual(V a, V b) {
  return SquaredLength(a - b) < 1e-10F;
}

// Zero for a vector too short to have a direction.
template <class V>
V Normalized(V v) {
  const float length = Length(v);
  return length > 1e-5F ? v / length : V(0);
}

// t is clamped to 0..1.
template <class V>
V Lerp(V from, V to, float t) {
  return from + (to - from) * Clamp01(t);
}
inline Color Lerp(Color from, Color to, float t) {
  return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t),
          Lerp(from.a, to.a, t)};
}

// Lands exactly on `to` once it is within reach.
template <class V>
V MoveTowards(V from, V to, float maxDistance) {
  const float distance = Length(to - from);
  return distance <= maxDistance ? to : from + (to - from) / distance * maxDistance;
}

// Angles are degrees counter-clockwise from the x axis.
inline Vec2 Direction(float degrees) {
  return {std::cos(degrees * kRadiansPerDegree), std::sin(degrees * kRadiansPerDegree)};
}
inline float AngleOf(Vec2 v) { return std::atan2(v.y, v.x) / kRadiansPerDegree; }

// A move, turn and stretch of the plane.
struct Affine {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin{0, 0};

  Vec2 Vector(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
  Vec2 Point(Vec2 p) const { return origin + Vector(p); }
  float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
  // The origin when the plane has been squashed flat.
  Vec2 InversePoint(Vec2 p) const {
    const float determinant = Determinant();
    if (determinant == 0) return {0, 0};
    const Vec2 d = p - origin;
    return Vec2(d.x * yAxis.y - d.y * yAxis.x, d.y * xAxis.x - d.x * xAxis.y) / determinant;
  }
  Affine operator*(const Affine& inner) const {
    return {Vector(inner.xAxis), Vector(inner.yAxis), Point(inner.origin)};
  }
};

}  // namespace lollimar
