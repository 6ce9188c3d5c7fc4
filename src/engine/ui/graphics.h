// The two things a rectangle can show: a picture and text. Both need a Rect on their object.
// In the world they work too, on an object scaled by 1 / kArtUnitsPerWorldUnit.
#pragma once

#include <string>

#include "engine/graphics/graphic.h"

namespace lollimar {

using platform::FontWeight;
using platform::TextAlign;

class Image : public Graphic {
 public:
  enum class Fit {
    Auto,     // nine-sliced when the art has a border, else Contain
    Stretch,  // fills the rectangle
    Contain,  // as large as fits, keeping its shape
    Cover,    // fills the rectangle keeping its shape, and spills over
  };

  Image() = default;
  explicit Image(Sprite shown) : sprite(std::move(shown)) {}

  Sprite sprite;
  Fit fit = Fit::Auto;
  Blend blend = Blend::Alpha;
  bool solid = false;  // with no sprite, fill the rectangle with `color` rather than draw nothing
  float borderScale = 1;  // of a nine-slice's corners

  void Draw(const Painter& painter) const override;
};

// Centred vertically in its rectangle, and set smaller rather than clipped.
class Text : public Graphic {
 public:
  std::string text;
  float fontSize = 20;
  FontWeight weight = FontWeight::Bold;
  TextAlign align = TextAlign::Center;
  bool wrap = false;
  std::optional<platform::ColorRamp> ramp;  // across the letters, in place of `color`
  Color outline = kTransparent;
  float outlineWidth = 0;

  // How the text breaks at its full size.
  platform::TextLayout Layout() const;
  void Draw(const Painter& painter) const override;
};

}  // namespace lollimar
