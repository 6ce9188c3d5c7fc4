#include "engine/core/input.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/graphics/camera.h"
#include "engine/services/screen.h"
#include "shell/device/xaqobject.h"
#include "shell/map/level_button.h"
#include "shell/map/level_map.h"

namespace lollimar {
namespace {

constexpr double kLongestTapSeconds = 0.3;
constexpr float kTapSlackShare = 0.05F;  // of the screen's shorter side
constexpr float kZoomRate = 200;         // for a notch of the wheel, or a pinch by its whole span

bool UsesMouse() { return !DeviceInfo().mobile() || XAQOBJECT::IsDesktop(); }

}  // namespace

void LevelMap::OnUpdate() {
  Nativation();
  if (!drag) Glide();
}

void LevelMap::Nativation() {
  const Input& input = Input::Current();
  if (!drag && input.touches().empty() && input.wheel() == 0) return;
  UsesMouse() ? DesktopNatiovation() : MobileNavigation();
}

void LevelMap::DesktopNatiovation() {
  const Input& input = Input::Current();
  if (input.mouseDown()) OnBeginDrag();
  if (drag) {
    const Vec2 moved = input.mousePosition() - std::exchange(lastPosition, input.mousePosition());
    if (input.mouseHeld()) {
      inertion = moved;
      Move(inertion);
    } else {
      OnEndDrag();
    }
  }
  if (input.wheel() != 0 && !input.PointerOverWidget()) Zoom(input.wheel() * kZoomRate);
}

void LevelMap::MobileNavigation() {
  const std::vector<Touch>& fingers = Input::Current().touches();
  if (fingers.empty()) {
    if (drag) OnEndDrag();
    return;
  }
  // Fingers that come down in the step after the last one was lifted make a press of their own:
  // the last one is released first, so that its tap still counts and the leap to the new fingers
  // is not taken for a flick.
  if (drag && fingers.front().began) OnEndDrag();
  // A finger that came down on a widget does not take hold of the map by sliding off it.
  if (!drag && fingers.front().began) OnBeginDrag();
  if (!drag) return;

  Vec2 moved(0, 0);
  for (const Touch& finger : fingers) {
    const auto known = touches.find(finger.fingerId);
    if (known != touches.end()) moved += finger.position - known->second;
  }
  RememberTouches();
  if (!fingers.front().ended) {
    inertion = moved / static_cast<float>(fingers.size());
    lastPosition = fingers.front().position;
    Move(inertion);
  }
  if (fingers.size() >= 2) Pinch(fingers[0], fingers[1]);
}

void LevelMap::Pinch(const Touch& first, const Touch& second) {
  const float before = Length((first.position - first.delta) - (second.position - second.delta));
  const float now = Length(first.position - second.position);
  if (before > 0 && before != now) {
    Zoom((before - now) / before * mapCamera->orthographicSize * kZoomRate);
  }
}

void LevelMap::RememberTouches() {
  touches.clear();
  for (const Touch& finger : Input::Current().touches()) touches[finger.fingerId] = finger.position;
}

void LevelMap::Glide() {
  if (inertion == Vec2(0, 0)) return;
  Move(inertion);
  inertion = MoveTowards(inertion, Vec2(0, 0), friction * Time::UnscaledDelta());
}

void LevelMap::OnBeginDrag() {
  const Input& input = Input::Current();
  if (input.PointerOverWidget()) return;
  drag = true;
  inertion = {0, 0};
  lastPosition = input.mousePosition();
  clickInfo = {lastPosition, Time::Unscaled()};
  RememberTouches();
}

void LevelMap::OnEndDrag() {
  drag = false;
  const auto shorterSide = static_cast<float>(std::min(Screen::Width(), Screen::Height()));
  const bool tap = Time::Unscaled() - clickInfo.unscaledSeconds <= kLongestTapSeconds &&
                   Length(lastPosition - clickInfo.position) <= kTapSlackShare * shorterSide &&
                   !Input::Current().PointerOverWidget();
  if (!tap) return;
  Object* hit = mapCamera->Pick(lastPosition);
  if (hit != nullptr && hit->tag == LevelButton::kName) hit->Call("OnClick");
}

void LevelMap::Move(Vec2 delta) {
  if (delta == Vec2(0, 0)) return;
  framedLevel_.reset();
  const float unitsPerPixel = 2 * mapCamera->orthographicSize / Screen::Size().y;
  LookAt(ViewCenter() - delta * unitsPerPixel);
}

void LevelMap::Zoom(float rate) {
  float& size = mapCamera->orthographicSize;
  size = std::clamp(size + Time::UnscaledDelta() * rate, camSizeMin, camSizeMax);
  Reframe();
}

}  // namespace lollimar
