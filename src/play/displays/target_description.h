// The current level's goal, for the Text beside the component: in words, and as a count.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"

namespace lollimar {

// Two lines: what to do, and within how many moves or seconds.
class TargetDescriptionDisplay : public Component {
 public:
  // The terms a translation must supply, without their category.
  static std::vector<std::string> RequriedLocalizationKeys();

 private:
  void OnEnable() override;
};

// "x" and the number of things to collect. A score-only level leaves the text as it is.
class TargetDescriptionValues : public Component {
  void OnEnable() override;
};

}  // namespace lollimar
