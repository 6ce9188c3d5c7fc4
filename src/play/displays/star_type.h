// A level's three stars.
#pragma once

#include <array>

namespace lollimar {

enum class StarType { First = 0, Second = 1, Third = 2 };

inline constexpr std::array kStarTypes{StarType::First, StarType::Second, StarType::Third};

// The score that earns this star on the current level.
int StarScore(StarType star);

}  // namespace lollimar
