// A booster bought with coins, as the purchase report lists it.
#pragma once

#include <string>

namespace lollimar {

struct BoosterItem {
  std::string boosterName;
  int purchasedNumber = 0;
};

}  // namespace lollimar
