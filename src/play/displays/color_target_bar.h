// The sweets still to collect on a colour level, during play and on the loss popup.
#pragma once

#include <array>

#include "engine/core/component.h"
#include "engine/graphics/sprite.h"

namespace lollimar {

class Image;
class ModeMask;
class Text;

// The widgets of the six colours, by colour id.
class ColorTargetItems : public Component {
 public:
  static constexpr int kColors = 6;

  std::array<Handle<Object>, kColors> items;
  std::array<Handle<Text>, kColors> counters;
  std::array<Handle<Image>, kColors> colorCompleted;
};

// Sits beside a ModeMask, and works while that lists the level's target.
class ColorTargetBar : public ColorTargetItems {
  void OnCreate() override;
  void OnEnable() override { ShowTargetColors(); }
  void OnUpdate() override;
  void ShowTargetColors();

  Handle<ModeMask> modeMask;
  bool active = true;
  std::array<int, kColors> shown_{};
};

// Sits beside or below a ModeMask.
class ColorTargetBarDescriptionLose : public ColorTargetItems {
 public:
  Sprite tickValid;
  Sprite tickCross;

 private:
  void OnEnable() override;
};

}  // namespace lollimar
