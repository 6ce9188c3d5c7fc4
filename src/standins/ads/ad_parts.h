// Building blocks of the stand-in ads. Their colours are not the game's, so that they stand apart.
#pragma once

#include <string>

#include "engine/core/object.h"
#include "engine/ui/graphics.h"
#include "engine/ui/rect.h"

namespace lollimar::ad_parts {

inline constexpr int kBannerDepth = 100;
inline constexpr int kVideoDepth = 110;

inline constexpr Color kNight = Color::Hex(0x101A33);
inline constexpr Color kNavy = Color::Hex(0x24407E);
inline constexpr Color kMist = Color::Hex(0xBFD3FF);
inline constexpr Color kGold = Color::Hex(0xFFD23F);

// A child that covers a part of its parent, given in shares of the parent's size.
Object& Part(Object& parent, std::string name, Box shares = {{0, 0}, {1, 1}});
// Paints the object's rectangle, and keeps the pointer from what lies behind.
Object& Paint(Object& object, Color color);
Text& Caption(Object& parent, std::string text, Box shares, float fontSize, Color color = kWhite);
// The goods on offer: a present in a burst of rays.
void AddShowpiece(Object& parent, Box shares);

}  // namespace lollimar::ad_parts
