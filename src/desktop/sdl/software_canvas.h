// Paints into a bitmap with the processor alone.
//
// SDL's software renderer is not used for this: it cannot blend premultiplied colours, and it
// leaves turned pictures jagged.
#pragma once

#include <glm/common.hpp>

#include "desktop/sdl/canvas.h"

namespace lollimar::desktop {

class SoftwareCanvas final : public Canvas {
 public:
  explicit SoftwareCanvas(Bitmap& target) : target_(target) {}

  void Clear(Color color) override;
  void Draw(const Stamp& stamp, const Box& clip) override;
  // The area lies on whole pixels, inside the bitmap.
  void Fill(Color color, const Box& area);

 private:
  Bitmap& target_;
  std::vector<std::uint32_t> samples_;
};

// The upright box round a turned rectangle.
Box BoundsOf(const platform::Placement& at);

inline Box Intersection(const Box& a, const Box& b) {
  return {glm::max(a.min, b.min), glm::min(a.max, b.max)};
}

}  // namespace lollimar::desktop
