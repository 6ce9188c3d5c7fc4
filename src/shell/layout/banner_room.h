// Keeps a stretched rectangle clear of the ad banner, on the devices that show one. The room stays
// while no banner does, so that nothing jumps when a popup brings one along.
#pragma once

#include "engine/core/component.h"

namespace lollimar {

// Add it before any component that reads the rectangle.
class BannerRoom : public Component {
 public:
  // Banners lie along the bottom edge, and are no higher than this. It is 0 where there are no ads.
  static float HeightPixels();

 private:
  void OnCreate() override;
  void OnEnable() override { Refresh(); }
  void Refresh();

  float lift_ = 0;  // interface units
};

}  // namespace lollimar
