// Blends the Text beside it between two colours: top to bottom, or left to right.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace lollimar {

class Gradient : public Component {
 public:
  enum class Type { Vertical = 0, Horizontal = 1 };

  Type GradientType = Type::Vertical;
  float Offset = 0;  // moves the blend up or to the right, as a share of the text's extent
  Color StartColor;
  Color EndColor;

  // Call after changing a field.
  void Apply() const;

 private:
  void OnEnable() override { Apply(); }
  void OnDisable() override;
};

}  // namespace lollimar
