// Line breaking and measuring of text, as the display will draw it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry.h"
#include "platform/service.h"

namespace lollimar::platform {

enum class FontWeight { Regular, Bold };

struct TextLayout {
  std::vector<std::string> lines;  // top to bottom, each in reading order
  Vec2 size{0, 0};
};

class Typesetter : public Service {
 public:
  // Breaks at line feeds and, when wrapWidth is above 0, between words.
  virtual TextLayout Layout(std::string_view text, float fontSize, FontWeight weight,
                            float wrapWidth) = 0;
};

}  // namespace lollimar::platform
