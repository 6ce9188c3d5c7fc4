/*
 * Rounds up to whole seconds before splitting off minutes, so 59.5 gives "01:00" and not "00:60".
 */
#include "board/grid/utils.h"

#include <fmt/core.h>

namespace lollimar::Utils {

std::string ToTimerFormat(float seconds) {
  const double whole = std::ceil(seconds);
  const int minutes = FloorToInt(whole / 60);
  return fmt::format("{:02}:{:02}", minutes, FloorToInt(whole - minutes * 60.0));
}

}  // namespace lollimar::Utils
