// Small components that suit a page to the screen's shape or to the platform.
#pragma once

#include <vector>

#include "engine/core/component.h"

namespace lollimar {

// Narrows a page of help on square and wide screens. On tall ones it keeps its own anchors.
class HelpPopupResizer : public Component {
 private:
  void OnStart() override;
};

// Lifts a stretched rectangle clear of the banner on a small screen held sideways.
class LevelSelectorPosition : public Component {
 private:
  void OnEnable() override;
};

// Shows its objects on one shape of screen only. A handheld never counts as Landscape.
class ScreenOrientationMask : public Component {
 public:
  enum class TheScreenOrientation { Portrait = 0, Landscape = 1, Square = 2 };

  TheScreenOrientation screenOrientation = TheScreenOrientation::Portrait;
  std::vector<Handle<Object>> _childs;
  TheScreenOrientation AspectRatio = TheScreenOrientation::Portrait;  // the shape found last

 private:
  void OnCreate() override;
  void OnEnable() override { Refresh(); }
  void Refresh();
};

// Draws the wallpaper beside the map only while the screen is wide enough to show it. Both objects
// stay as the scene has them until the screen first changes.
class BackgoundCameraDisabler : public Component {
 public:
  Handle<Object> BackgoundCamera;
  Handle<Object> BackgroundImage;

 private:
  void OnStart() override;
};

// Hides its object in the Windows-store build.
class DisableForUWP : public Component {
 private:
  void OnEnable() override;
};

}  // namespace lollimar
