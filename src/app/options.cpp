/*
 * Reads a window size from text and refuses sides outside the allowed range.
 */
#include "app/options.h"

#include "engine/data/strings.h"

namespace lollimar {

std::optional<WindowSize> WindowSize::Parse(std::string_view text) {
  const std::vector<std::string> sides = Split(text, 'x');
  if (sides.size() != 2) return std::nullopt;
  // A side that is no number becomes 0, which the range check below refuses.
  const int width = ParseInt(sides[0]).value_or(0);
  const int height = ParseInt(sides[1]).value_or(0);
  const auto fits = [](int side) { return side >= kMinSide && side <= kMaxSide; };
  if (!fits(width) || !fits(height)) return std::nullopt;
  return WindowSize{width, height};
}

}  // namespace lollimar
