// A stand-in banner, drawn above the game at the size and place in pixels that a real one takes.
#pragma once

#include <string>

#include "engine/core/handle.h"
#include "engine/ui/rect.h"

namespace lollimar {

struct BannerPlace {
  static constexpr Vec2 kMediumRectangle{300, 250};

  Vec2 size{0, 0};  // 0 is as wide as the screen, and 50 or, on a wide one, 90 high
  Vec2 anchor = Anchor::kBottom;
  bool operator==(const BannerPlace&) const = default;
};

// The canvas of one banner that is showing.
class BannerCanvas : public Canvas {
 public:
  BannerCanvas(std::string network, BannerPlace place);

  const std::string& network() const { return network_; }
  const BannerPlace& place() const { return place_; }
  Box ScreenBox() const;
  void Fit() override;

 private:
  Vec2 PixelSize() const;
  void Build(Object& face) const;

  std::string network_;
  BannerPlace place_;
  Handle<Object> face_;
};

class StandInBanner {
 public:
  explicit StandInBanner(std::string network) : network_(std::move(network)) {}

  void SetVisible(bool visible, const BannerPlace& place = {});

 private:
  std::string network_;
  Handle<BannerCanvas> shown_;
};

}  // namespace lollimar
