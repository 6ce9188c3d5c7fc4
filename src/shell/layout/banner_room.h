// Keeps a stretched rectangle clear of the ad banner, on the devices that show one during play.
#pragma once

#include "engine/core/component.h"

namespace lollimar {

// Add it before any component that reads the rectangle.
class BannerRoom : public Component {
 public:
  // Banners lie along the bottom edge, and are no higher than this.
  static float HeightPixels();

 private:
  void OnCreate() override;
  void OnEnable() override { Refresh(); }
  void Refresh();

  float lift_ = 0;  // interface units
};

}  // namespace lollimar
