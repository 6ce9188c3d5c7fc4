/*
 * Draws a picture or text into the local box of its object's Rect, and nothing when there is no
 * Rect or nothing to show. Text can also be laid out without being drawn.
 */
#include "engine/ui/graphics.h"

#include "engine/core/object.h"
#include "engine/core/services.h"
#include "engine/ui/rect.h"

namespace lollimar {

void Image::Draw(const Painter& painter) const {
  if ((!sprite && !solid) || object().rect() == nullptr) return;
  const Box box = object().rect()->LocalBox();
  platform::DrawPicture shape{.picture = sprite.picture(), .color = color, .blend = blend};
  Vec2 size = box.size();
  if (sprite && fit == Fit::Auto && sprite.picture()->border != Insets{}) {
    shape.sliceScale = borderScale;
  } else if (sprite && fit != Fit::Stretch) {
    // In a 200 by 100 box, a 50 by 50 sprite has ratios 4 and 2: Contain takes 2 and draws 100 by
    // 100, Cover takes 4 and draws 200 by 200.
    const Vec2 ratio = size / sprite.size();
    size = sprite.size() *
           (fit == Fit::Cover ? std::max(ratio.x, ratio.y) : std::min(ratio.x, ratio.y));
  }
  painter.Picture(std::move(shape), {box.center(), size});
}

platform::TextLayout Text::Layout() const {
  const float wrapWidth = wrap ? object().Require<Rect>().size().x : 0;
  return Use<platform::Typesetter>().Layout(text, fontSize, weight, wrapWidth);
}

void Text::Draw(const Painter& painter) const {
  if (text.empty() || object().rect() == nullptr) return;
  const Box box = object().rect()->LocalBox();
  // The colour goes out opaque and its alpha apart, as the opacity, so that the alpha is not
  // applied twice.
  painter.Text({.text = text,
                .box = box.size(),
                .fontSize = fontSize,
                .weight = weight,
                .align = align,
                .wrap = wrap,
                .color = color.WithAlpha(1),
                .ramp = ramp,
                .outline = outline,
                .outlineWidth = outlineWidth,
                .opacity = color.a},
               box.center());
}

}  // namespace lollimar
