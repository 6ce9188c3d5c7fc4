/*
 * Chooses which FieldArea the board is framed in, and fits the background picture to the screen. A
 * resize or an enabled area sets main_ and then calls GameCamera, which comes back through main()
 * to UpdateParameters and reads the shared measurements.
 */
#include "board/view/field_area.h"

#include "board/view/game_camera.h"
#include "engine/core/log.h"
#include "engine/services/screen.h"
#include "engine/ui/graphics.h"
#include "engine/ui/rect.h"
#include "shell/layout/layout_adapters.h"
#include "shell/screens/ui_assistant.h"

namespace lollimar {
namespace {

constexpr float kBackgroundOverhang = 10;  // interface units

}  // namespace

// Searches the scene when no area is held. Callers must allow for null.
FieldArea* FieldArea::main() {
  if (!main_) main_ = Scene::Current().FindFirst<FieldArea>();
  return main_;
}

void FieldArea::OnCreate() {
  UIAssistant::onScreenResize.Subscribe(this, &FieldArea::slectField);
  if (auto* placeholder = object().Get<Image>()) placeholder->SetEnabled(false);
}

void FieldArea::OnEnable() {
  main_ = this;
  GameCamera::main->OnScreenResize();
}

// Can be const because the measurements are static. Without a rectangle the previous ones stay.
void FieldArea::UpdateParameters() const {
  const Rect* rect = object().rect();
  if (rect == nullptr) return;
  size = rect->size();
  position = rect->Origin();
  screen_size = object().parent()->Require<Rect>().size();
}

void FieldArea::slectField() {
  if (!parent) {
    Log::Error("FieldArea you need to assign parent!");
    return;
  }
  // The mask decides, not the screen's pixels: the board must suit the displays that are shown.
  const auto& mask = parent->Require<ScreenOrientationMask>();
  // An area whose layout does not match leaves main_ to another.
  if (mask.screenOrientation != mask.AspectRatio) return;
  main_ = this;
  GameCamera::main->OnScreenResize();
}

void FieldBackground::OnCreate() {
  UIAssistant::onScreenResize.Subscribe(this, &FieldBackground::LoadBackground);
}

void FieldBackground::LoadBackground() {
  auto& image = object().Require<Image>();
  if (*background) image.sprite = background;
  // It overhangs on the two sides where the picture is cut.
  const Vec2 picture = image.sprite.size();
  const Vec2 screen = Screen::Size();
  // Compares the aspect ratios without dividing: a 2000x1000 picture on a 1600x900 screen gives
  // 1,800,000 > 1,600,000, so it is wider and overhangs left and right.
  const bool wider = picture.x * screen.y > screen.x * picture.y;
  const Vec2 overhang = wider ? Vec2(kBackgroundOverhang, 0) : Vec2(0, kBackgroundOverhang);
  object().Require<Rect>().SetOffsets(-overhang, overhang);
}

}  // namespace lollimar
