// The monkey's own draws, which leave the game's generator alone.
#pragma once

#include <initializer_list>
#include <iterator>

#include "engine/core/random.h"

namespace lollimar::playtest {

class Dice : public RandomSequence {
 public:
  using RandomSequence::RandomSequence;

  bool Chance(float probability) { return Range(0.0F, 1.0F) < probability; }

  // The choices must not be empty.
  template <class Choices>
  auto Pick(const Choices& choices) {
    return *std::next(std::begin(choices), Range(0, static_cast<int>(std::size(choices))));
  }
  template <class T>
  T Pick(std::initializer_list<T> choices) {
    return Pick<std::initializer_list<T>>(choices);
  }
};

}  // namespace lollimar::playtest
