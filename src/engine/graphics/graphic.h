// Components that draw. Under a canvas they are drawn in tree order; under a camera by sorting
// layer, then sorting order, then tree order.
#pragma once

#include <string_view>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/graphics/sprite.h"
#include "platform/draw_list.h"

namespace lollimar {

using platform::Blend;

// Art is measured in interface units; this many make one world unit.
inline constexpr float kArtUnitsPerWorldUnit = 100;

// Adds shapes, given in a graphic's own coordinates, to the frame.
class Painter {
 public:
  Painter(platform::DrawList& frame, const Affine& worldToScreen, const Affine& localToWorld,
          float opacity, const std::optional<Box>& clip);

  // The same painter, taking world coordinates.
  Painter InWorld() const;

  // `at` and its angle are local, with y up. The shape's own placement is filled in from it.
  void Picture(platform::DrawPicture shape, const platform::Placement& at) const;
  void Text(platform::DrawText shape, Vec2 center) const;
  // The sprite stretched along a line.
  void Segment(platform::DrawPicture shape, Vec2 from, Vec2 to, float width) const;

 private:
  platform::Placement Place(const platform::Placement& at) const;
  bool Visible(const platform::Placement& onScreen) const;

  platform::DrawList& frame_;
  Affine worldToScreen_;
  Affine toScreen_;
  float opacity_;
  std::optional<Box> clip_;
};

class Graphic : public Component {
 public:
  Graphic();

  Color color;
  int sortingOrder = 0;
  // Under a canvas: the pointer stops at this graphic's rectangle.
  bool blocksPointer = false;

  // Throws for a layer the scene does not have.
  void SetSorting(std::string_view layerName, int order = 0);
  int sortingLayer() const { return sortingLayer_; }

  virtual void Draw(const Painter& painter) const = 0;

 private:
  int sortingLayer_;
};

// A sprite in the world, at its natural size and centred on its object.
class SpriteRenderer : public Graphic {
 public:
  SpriteRenderer() = default;
  SpriteRenderer(Sprite shown, std::string_view layerName, int order = 0);

  Sprite sprite;
  Blend blend = Blend::Alpha;

  void Draw(const Painter& painter) const override;
};

}  // namespace lollimar
