// Components that size the canvas and its popups to the shape of the screen.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace lollimar {

class Rect;

// Beside a Canvas: a wide screen is matched by its height, any other by both sides.
class UICanvasRresizer : public Component {
  void OnCreate() override { OnUpdate(); }
  void OnUpdate() override;

  Vec2 screenSize_{0, 0};
};

// Gives a popup a share of the canvas, up to a largest size, and keeps it clear of the banner of
// its page.
class PopupResizer : public Component {
 public:
  // Empty for a popup that opens over a page without changing it: the page shown then.
  std::string page;
  Handle<Rect> rootCanvas;
  Handle<Rect> ScrollViewRectTransform;  // optional
  int PortraitHightPercentage = 92;
  int LandscapeHightPercentage = 90;
  int PortraitWidthPercentage = 92;
  int LandscapeWidthPercentage = 90;
  int maxWidth = 430;
  int maxHeight = 628;

 private:
  void OnCreate() override;
  void OnEnable() override { Resize(); }
  void Resize();
  // The page whose banner it keeps clear of, and whether that page is the one shown.
  const std::string& Page() const;
  bool OnPageShown() const;
  bool KeepsRoom() const;

  // The last request for a banner. Each page's rule sends one as the page shows, so this differs
  // from the rule only where something else asked.
  bool bannerAsked_ = false;
};

}  // namespace lollimar
