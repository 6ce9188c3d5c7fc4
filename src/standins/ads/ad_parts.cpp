#include "standins/ads/ad_parts.h"

namespace lollimar::ad_parts {

Object& Part(Object& parent, std::string name, Box shares) {
  Object& part = parent.AddChild(std::move(name));
  auto& rect = part.Add<Rect>();
  rect.anchorMin = shares.min;
  rect.anchorMax = shares.max;
  return part;
}

Object& Paint(Object& object, Color color) {
  auto& image = object.Add<Image>();
  image.solid = true;
  image.color = color;
  image.blocksPointer = true;
  return object;
}

Text& Caption(Object& parent, std::string text, Box shares, float fontSize, Color color) {
  auto& caption = Part(parent, "Caption", shares).Add<Text>();
  caption.text = std::move(text);
  caption.fontSize = fontSize;
  caption.color = color;
  return caption;
}

void AddShowpiece(Object& parent, Box shares) {
  Object& piece = Part(parent, "Showpiece", shares);
  // From -1 to 2 is three times the parent's size in both directions, so the rays reach one full
  // size beyond the piece on every side.
  Part(piece, "Rays", {{-1, -1}, {2, 2}}).Add<Image>("ui/rays").color = kMist.WithAlpha(0.55F);
  Part(piece, "Present").Add<Image>("ui/gift");
}

}  // namespace lollimar::ad_parts
