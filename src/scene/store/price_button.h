// The button of a coin purchase.
#pragma once

#include <string>

#include "scene/kit.h"

namespace lollimar {

class CoinPurchaser;

// A caption on the left, a coin and the price on the right. While the player has too few coins it
// turns grey and says so. Wires itself to the purchaser and returns the coin.
Object& AddPriceButton(Object& parent, CoinPurchaser& purchaser, std::string name,
                       const std::string& captionTerm, Vec2 position, Vec2 size);

}  // namespace lollimar
