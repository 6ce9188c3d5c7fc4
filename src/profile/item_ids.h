// The ids under which the inventory counts what the player owns.
#pragma once

#include <string_view>

#include "engine/data/strings.h"

namespace lollimar::ItemId {

inline constexpr char kCoin[] = "coin";          // bought coins
inline constexpr char kCoinGift[] = "coinGift";  // free coins, which are spent first
inline constexpr char kLive[] = "live";
inline constexpr char kShaker[] = "shaker";
inline constexpr char kSpoon[] = "spoon";
inline constexpr char kFinger[] = "finger";
inline constexpr char kLadybird[] = "ladybird";
inline constexpr char kRainbow[] = "rainbow";
inline constexpr char kBombs[] = "bombs";
inline constexpr char kHand[] = "hand";
inline constexpr char kSquareMatch[] = "squareMatch";

// The goods whose stock and use the store's statistics follow: all but the shaker.
inline constexpr const char* kTracked[] = {kLive,    kSpoon, kFinger, kLadybird,
                                           kRainbow, kBombs, kHand,   kSquareMatch};

inline bool IsCoin(std::string_view id) { return ToLower(id).starts_with(kCoin); }

}  // namespace lollimar::ItemId
