// The player's stock of boosters.
#pragma once

#include <string>

namespace lollimar {

bool HoldsBooster(const std::string& itemId);
// Takes one, if there is one, and redraws the counters.
void SpendBooster(const std::string& itemId);

}  // namespace lollimar
