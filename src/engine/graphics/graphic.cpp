/*
 * Turns shapes given in a graphic's own coordinates into commands in the draw list's, where y runs
 * down. Picture and Text both go through Place for the geometry and Visible to drop what cannot be
 * seen, then append a command that carries the clip. Segment is a Picture laid along a line.
 */
#include "engine/graphics/graphic.h"

#include "engine/core/scene.h"

namespace lollimar {

Painter::Painter(platform::DrawList& frame, const Affine& worldToScreen, const Affine& localToWorld,
                 float opacity, const std::optional<Box>& clip)
    : frame_(frame),
      worldToScreen_(worldToScreen),
      toScreen_(worldToScreen * localToWorld),
      opacity_(opacity),
      clip_(clip) {}

// An identity in place of the object's transform makes world points the input; opacity and clip
// stay the same.
Painter Painter::InWorld() const { return {frame_, worldToScreen_, {}, opacity_, clip_}; }

// Sends the shape's two axes through the transform and measures them, so scale ends up in the size
// and rotation in the angle. The angle changes sign because y is turned over: 30 degrees puts the
// y axis at 120, and 90 - 120 gives -30.
platform::Placement Painter::Place(const platform::Placement& at) const {
  const Vec2 along = at.angle == 0 ? Vec2(1, 0) : Direction(at.angle);
  const Vec2 y = toScreen_.Vector({-along.y, along.x});
  const Vec2 center = toScreen_.Point(at.center);
  // The angle is taken from the y axis, so that a mirrored object counts as flipped in x.
  const bool upright = y.x == 0 && y.y >= 0;
  return {{center.x, frame_.size.y - center.y},
          at.size * Vec2(Length(toScreen_.Vector(along)), Length(y)),
          upright ? 0 : 90 - AngleOf(y)};
}

bool Painter::Visible(const platform::Placement& onScreen) const {
  if (onScreen.size.x <= 0 || onScreen.size.y <= 0) return false;
  // A rotated shape is given half its diagonal as reach, enough for any angle. The test may keep a
  // shape that is just out of sight, but does not drop one that shows.
  const Vec2 reach = (onScreen.angle == 0 ? onScreen.size : Vec2(Length(onScreen.size))) * 0.5F;
  const Box window = clip_.value_or(Box{{0, 0}, frame_.size});
  return Box{window.min - reach, window.max + reach}.Contains(onScreen.center);
}

void Painter::Picture(platform::DrawPicture shape, const platform::Placement& at) const {
  shape.at = Place(at);
  shape.color.a = Clamp01(shape.color.a * opacity_);
  if (shape.color.a == 0 || !Visible(shape.at)) return;
  // Lengths are not negative, so the size cannot express mirroring. A negative determinant toggles
  // the flip, and a shape already flipped comes out unflipped.
  shape.flipX = shape.flipX != (toScreen_.Determinant() < 0);
  shape.sliceScale *= Length(toScreen_.yAxis);
  frame_.commands.push_back({std::move(shape), clip_});
}

void Painter::Text(platform::DrawText shape, Vec2 center) const {
  shape.at = Place({center, shape.box});
  shape.opacity = Clamp01(shape.opacity * opacity_);
  if (shape.opacity == 0 || !Visible(shape.at)) return;
  frame_.commands.push_back({std::move(shape), clip_});
}

void Painter::Segment(platform::DrawPicture shape, Vec2 from, Vec2 to, float width) const {
  Picture(std::move(shape), {(from + to) * 0.5F, {Length(to - from), width}, AngleOf(to - from)});
}

// The layer index is looked up at construction, so the scene must be current by then.
Graphic::Graphic() : sortingLayer_(Scene::Current().SortingLayerIndex("Default")) {}

void Graphic::SetSorting(std::string_view layerName, int order) {
  sortingLayer_ = Scene::Current().SortingLayerIndex(layerName);
  sortingOrder = order;
}

SpriteRenderer::SpriteRenderer(Sprite shown, std::string_view layerName, int order)
    : sprite(std::move(shown)) {
  SetSorting(layerName, order);
}

void SpriteRenderer::Draw(const Painter& painter) const {
  if (!sprite) return;
  // A picture 200 units wide is drawn 2 world units wide.
  painter.Picture({.picture = sprite.picture(), .color = color, .blend = blend},
                  {.size = sprite.size() / kArtUnitsPerWorldUnit});
}

}  // namespace lollimar
