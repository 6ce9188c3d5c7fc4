/*
 * Fits parts of a page to the screen's size, shape or platform by setting a rectangle's anchors or
 * offsets, or by switching objects on and off. The components share no state. Those that must
 * follow a changing screen subscribe to onScreenResize; the others look again only when they are
 * enabled.
 */
#include "shell/layout/layout_adapters.h"

#include "engine/core/object.h"
#include "engine/ui/rect.h"
#include "shell/layout/screen_shape.h"
#include "shell/screens/ui_assistant.h"

namespace lollimar {
namespace {

constexpr Box kSquareHelpAnchors{{0.05F, 0.15F}, {0.95F, 0.95F}};
constexpr Box kWideHelpAnchors{{0.2F, 0.06F}, {0.8F, 0.94F}};
constexpr float kLargestPhoneInches = 7.8F;
constexpr float kBannerClearance = 18;

ScreenOrientationMask::TheScreenOrientation ShapeOfScreen() {
  using enum ScreenOrientationMask::TheScreenOrientation;
  const auto resolution = XAQOBJECT::CurrentResolution();
  // A desktop with an accelerometer is Landscape at any resolution. One without must be wider than
  // tall, so 800 by 1000 goes on to the square test.
  if (XAQOBJECT::IsDesktop() &&
      (DeviceInfo().accelerometer || resolution.width > resolution.height)) {
    return Landscape;
  }
  return XAQOBJECT::currentDeviceOrientation() == QDeviceOrientation::Square ? Square : Portrait;
}

}  // namespace

void HelpPopupResizer::OnStart() {
  Rect& rect = object().Require<Rect>();
  // The rectangle's own anchors are copied here, before the first fit can overwrite them, so that
  // a turn from wide back to tall restores them.
  const auto fit = [&rect, tall = Box{rect.anchorMin, rect.anchorMax}] {
    const int widerBy = Screen::Width() - Screen::Height();
    const Box& anchors = widerBy < 0 ? tall : widerBy == 0 ? kSquareHelpAnchors : kWideHelpAnchors;
    rect.anchorMin = anchors.min;
    rect.anchorMax = anchors.max;
  };
  fit();
  UIAssistant::onScreenResize.Subscribe(this, fit);
}

void LevelSelectorPosition::OnEnable() {
  const bool crowded = Screen::Width() > Screen::Height() &&
                       XAQOBJECT::GetScreenPhysicalSize() <= kLargestPhoneInches &&
                       UIAssistant::main->isBannerAdVisible();
  // Equal offsets at both corners move the rectangle without resizing it, and a zero shift undoes
  // the lift at a later enabling.
  const Vec2 shift(0, crowded ? kBannerClearance : 0);
  object().Require<Rect>().SetOffsets(shift, shift);
}

void ScreenOrientationMask::OnCreate() {
  Refresh();
  UIAssistant::onScreenResize.Subscribe(this, &ScreenOrientationMask::Refresh);
}

void ScreenOrientationMask::Refresh() {
  AspectRatio = ShapeOfScreen();
  for (const Handle<Object>& child : _childs) child->SetActive(AspectRatio == screenOrientation);
}

void BackgoundCameraDisabler::OnStart() {
  UIAssistant::onScreenResize.Subscribe(this, [this] {
    BackgoundCamera->SetActive(ScreenIsWide());
    BackgroundImage->SetActive(ScreenIsWide());
  });
}

void DisableForUWP::OnEnable() {
  if (XAQOBJECT::IsWindowsUniversal()) object().SetActive(false);
}

}  // namespace lollimar
