// One frame, as shapes to paint in order. Positions are pixels with y running down from the top
// left corner; angles are degrees clockwise.
#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/geometry.h"
#include "platform/pictures.h"
#include "platform/typesetter.h"

namespace lollimar::platform {

enum class Blend { Alpha, Add };
enum class TextAlign { Left, Center, Right };

// A rectangle turned about its centre.
struct Placement {
  Vec2 center{0, 0};
  Vec2 size{0, 0};
  float angle = 0;
  bool operator==(const Placement&) const = default;
};

struct DrawPicture {
  PicturePtr picture;  // null paints the rectangle in the plain colour
  Placement at;
  Color color;  // multiplies the picture
  Blend blend = Blend::Alpha;
  bool flipX = false;
  bool flipY = false;
  // Above 0 the picture is nine-sliced, with this many pixels to a unit of its border. Borders
  // shrink in proportion where the rectangle is too small for them. Slices are never turned.
  float sliceScale = 0;
  bool operator==(const DrawPicture&) const = default;
};

// A blend of two colours, from the bottom up or from left to right.
struct ColorRamp {
  Color from;
  Color to;
  bool horizontal = false;
  bool operator==(const ColorRamp&) const = default;
};

// Text, centred vertically in its box and set smaller when it would not fit.
struct DrawText {
  std::string text;  // UTF-8, in reading order
  Vec2 box{0, 0};    // in the text's own units, like fontSize and outlineWidth
  float fontSize = 0;
  FontWeight weight = FontWeight::Bold;
  TextAlign align = TextAlign::Center;
  bool wrap = false;
  Color color;
  std::optional<ColorRamp> ramp;  // across the letters, in place of `color`
  Color outline = kTransparent;
  float outlineWidth = 0;
  float opacity = 1;
  Placement at;  // where the box lands; at.size / box is the scale
  bool operator==(const DrawText&) const = default;
};

struct DrawCommand {
  std::variant<DrawPicture, DrawText> shape;
  std::optional<Box> clip;
  bool operator==(const DrawCommand&) const = default;
};

struct DrawList {
  Vec2 size{0, 0};
  Color background{0, 0, 0, 1};
  std::vector<DrawCommand> commands;
  bool operator==(const DrawList&) const = default;
};

}  // namespace lollimar::platform
