/*
 * Turns the two colours, the direction and the offset into the colour ramp of the Text.
 */
#include "play/displays/gradient.h"

#include "engine/core/object.h"
#include "engine/ui/graphics.h"

namespace lollimar {

void Gradient::Apply() const {
  if (!live()) return;
  const bool horizontal = GradientType == Type::Horizontal;
  const Color low = horizontal ? StartColor : EndColor;
  const Color high = horizontal ? EndColor : StartColor;
  // An Offset of 0.25 samples the blend at -0.25 and 0.75 for the ramp's two ends.
  object().Require<Text>().ramp = {Lerp(low, high, -Offset), Lerp(low, high, 1 - Offset),
                                   horizontal};
}

void Gradient::OnDisable() { object().Require<Text>().ramp.reset(); }

}  // namespace lollimar
