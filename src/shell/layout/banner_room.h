// Keeps a stretched rectangle clear of the ad banner, on the devices that show one.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"

namespace lollimar {

// Add it before any component that reads the rectangle.
class BannerRoom : public Component {
 public:
  // The pages whose banner it keeps clear of, so that what it holds stays put as they come and go.
  // With none, it keeps clear of the banner of the page shown, and is laid out again at each page
  // change.
  std::vector<std::string> pages;

  // Banners lie along the bottom edge, and are no higher than this. It is 0 where no banner can
  // come: no ads on this platform, no unit for this device, or banners switched off once this
  // run's server has had its say (one switched off last time may still be turned on). The room
  // follows it only when it is laid out again (on showing, resizing, or a page change where it
  // follows the page shown), so that a switch from the server moves nothing under a finger.
  static float HeightPixels();

 private:
  void OnCreate() override;
  void OnEnable() override { Refresh(); }
  void Refresh();

  float lift_ = 0;  // interface units
};

}  // namespace lollimar
