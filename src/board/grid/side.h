// The eight directions of the grid. Top is +y.
#pragma once

#include <array>

namespace lollimar {

enum class Side { Null, Top, Bottom, Right, Left, TopRight, TopLeft, BottomRight, BottomLeft };

namespace Utils {

// The order of these tables is the order in which neighbours are scanned.
inline constexpr std::array allSides{Side::Top,    Side::TopRight,   Side::Right, Side::BottomRight,
                                     Side::Bottom, Side::BottomLeft, Side::Left,  Side::TopLeft};
inline constexpr std::array straightSides{Side::Top, Side::Bottom, Side::Right, Side::Left};
inline constexpr std::array slantedSides{Side::TopLeft, Side::TopRight, Side::BottomRight,
                                         Side::BottomLeft};

constexpr int SideOffsetX(Side side) {
  if (side == Side::Right || side == Side::TopRight || side == Side::BottomRight) return 1;
  return side == Side::Left || side == Side::TopLeft || side == Side::BottomLeft ? -1 : 0;
}

constexpr int SideOffsetY(Side side) {
  if (side == Side::Top || side == Side::TopRight || side == Side::TopLeft) return 1;
  return side == Side::Bottom || side == Side::BottomRight || side == Side::BottomLeft ? -1 : 0;
}

// The side with that offset, or Null.
constexpr Side SideAt(int x, int y) {
  for (const Side side : allSides) {
    if (SideOffsetX(side) == x && SideOffsetY(side) == y) return side;
  }
  return Side::Null;
}

constexpr Side MirrorSide(Side side) { return SideAt(-SideOffsetX(side), -SideOffsetY(side)); }
constexpr Side SideHorizontal(Side side) { return SideAt(SideOffsetX(side), 0); }
constexpr Side SideVertical(Side side) { return SideAt(0, SideOffsetY(side)); }

// The side's place in allSides; -1 for Null.
constexpr int ClockwiseIndex(Side side) {
  for (int i = 0; i < 8; ++i) {
    if (allSides[i] == side) return i;
  }
  return -1;
}

// Clockwise, by 45 degrees a step.
constexpr Side RotateSide(Side side, int steps) {
  return allSides[((ClockwiseIndex(side) + steps) % 8 + 8) % 8];
}

// Degrees counter-clockwise from Right.
constexpr float SideToAngle(Side side) {
  const int index = ClockwiseIndex(side);
  return index < 0 ? 0 : static_cast<float>((10 - index) % 8 * 45);
}

}  // namespace Utils
}  // namespace lollimar
