// The platforms' own ways to ask for a review.
#pragma once

#include <functional>
#include <string>

namespace lollimar {

struct NativeRating {
  // Throws std::invalid_argument for a blank address.
  static void RateApp(const std::string& appUrl);
};

struct UWPRating {
  // The Windows store has no form to show inside the game, so the answer is always "not rated".
  static void RateUWPApp(const std::function<void(bool rated)>& callback);
};

}  // namespace lollimar
