// A position on the grid: x grows to the right, y upwards.
#pragma once

#include <compare>
#include <functional>
#include <limits>
#include <string>

#include "board/grid/side.h"

namespace lollimar {

// Being a plain aggregate, it can be built as {x, y} and used in constant expressions.
struct int2 {
  // Only declared here, because the type is still incomplete inside its own body; the values
  // follow below it.
  static const int2 right, up, left, down;
  static const int2 Null;  // no position

  int x = 0;
  int y = 0;

  // Bounds are inclusive.
  constexpr bool IsItHit(int min_x, int min_y, int max_x, int max_y) const {
    return x >= min_x && x <= max_x && y >= min_y && y <= max_y;
  }
  constexpr int2 GetClone() const { return *this; }
  std::string ToString() const { return "(" + std::to_string(x) + ", " + std::to_string(y) + ")"; }
  // Orders by x first and then by y, and supplies equality as well.
  constexpr auto operator<=>(const int2&) const = default;
};

inline constexpr int2 int2::right{1, 0};
inline constexpr int2 int2::up{0, 1};
inline constexpr int2 int2::left{-1, 0};
inline constexpr int2 int2::down{0, -1};
inline constexpr int2 int2::Null{std::numeric_limits<int>::min(), std::numeric_limits<int>::min()};

namespace Utils {
constexpr int2 SideOffset(Side side) { return {SideOffsetX(side), SideOffsetY(side)}; }
}  // namespace Utils

constexpr int2 operator+(int2 a, int2 b) { return {a.x + b.x, a.y + b.y}; }
constexpr int2 operator-(int2 a, int2 b) { return {a.x - b.x, a.y - b.y}; }
// (3, 4) + TopLeft is (2, 5), and Side::Null leaves the position unchanged.
constexpr int2 operator+(int2 a, Side side) { return a + Utils::SideOffset(side); }
constexpr int2 operator-(int2 a, Side side) { return a - Utils::SideOffset(side); }
constexpr int2 operator*(int2 a, int k) { return {a.x * k, a.y * k}; }
constexpr int2 operator*(int k, int2 a) { return a * k; }

}  // namespace lollimar

template <>
struct std::hash<lollimar::int2> {
  std::size_t operator()(lollimar::int2 p) const {
    // Unsigned addition wraps where int would overflow, as for Null. (1, 2) and (2, 1) share a
    // hash, and equality tells them apart.
    return static_cast<unsigned>(p.x) + static_cast<unsigned>(p.y);
  }
};
