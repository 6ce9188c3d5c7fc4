#include "board/view/game_camera.h"

#include "board/field/field_assistant.h"
#include "board/view/field_area.h"
#include "engine/core/input.h"
#include "engine/core/time.h"
#include "engine/graphics/camera.h"
#include "engine/services/screen.h"
#include "shell/device/xaqobject.h"
#include "shell/screens/ui_assistant.h"
#include "shell/startup/project_parameters.h"

namespace lollimar {
namespace {

// The landscape constants suit an interface that is about 608 units high.
constexpr float kSquareSizePerCell = 0.42F;
constexpr float kWideFieldFit = 0.000936F;
constexpr float kDesktopFit = 330;
constexpr float kHandheldFit = 0.000925F;
constexpr float kDesktopShiftPerUnit = -0.00328582F;

constexpr float kGlideRate = 6;
constexpr float kGlideCreep = 0.05F;  // keeps the glide going at its two slow ends

bool IsSquare() { return XAQOBJECT::currentDeviceOrientation() == QDeviceOrientation::Square; }

// An empty rectangle counts as one unit across.
Vec2 NotEmpty(Vec2 size) { return {std::max(size.x, 1.0F), std::max(size.y, 1.0F)}; }

float Aspect() {
  const Vec2 screen = NotEmpty(Screen::Size());
  return screen.x / screen.y;
}

// The framing that suits this kind of screen, as long as the board stays inside its area.
float PreferredSize(Vec2 cells, Vec2 board) {
  if (IsSquare() && !XAQOBJECT::IsDesktop()) return std::max(cells.x, cells.y) * kSquareSizePerCell;
  if (Aspect() <= 1) return 0;
  const float pageHeight = FieldArea::screen_size->y;
  if (cells.x > cells.y) return board.x * pageHeight * kWideFieldFit;
  if (!XAQOBJECT::IsDesktop()) return board.y * pageHeight * kHandheldFit;
  const Vec2 area = NotEmpty(FieldArea::size);
  return board.y / std::min(area.x, area.y) * kDesktopFit;
}

}  // namespace

void GameCamera::OnCreate() {
  main = this;
  cam = object().Require<Camera>();
  UIAssistant::onScreenResize.Subscribe(this, &GameCamera::OnScreenResize);
}

void GameCamera::OnUpdate() {
  if (!Input::Current().KeyUp(Key::F11)) return;
  auto& display = Use<platform::Display>();
  display.SetFullScreen(!display.fullScreen());
}

void GameCamera::OnLateUpdate() {
  overlay->orthographicSize = cam->orthographicSize;
  // What a pause catches in mid-air must not hang over its popup.
  overlay->SetEnabled(Time::Scale() > 0);
}

void GameCamera::OnScreenResize() {
  if (FieldArea::main() == nullptr) return;
  Refit();
  if (playing) object().SetPosition(targetPosition_);
}

void GameCamera::Refit() {
  FieldArea::main()->UpdateParameters();
  const float size = GetTargetSize();
  targetPosition_ = getTargetPosition(size);
  if (playing) cam->orthographicSize = size;
}

float GameCamera::GetTargetSize() const {
  const Field& field = FieldAssistant::main->field;
  const Vec2 cells(field.width, field.height);
  const Vec2 board = cells * ProjectParameters::main->slot_offset;
  const Vec2 halfView = board * *FieldArea::screen_size / NotEmpty(FieldArea::size) / 2.0F;
  const float fittingArea = std::max(halfView.x / Aspect(), halfView.y);
  return std::max(PreferredSize(cells, board), fittingArea);
}

Vec3 GameCamera::getTargetPosition(float targetSize) const {
  Vec2 offset = FieldArea::position;
  if (XAQOBJECT::IsDesktop() && Aspect() > 1) {
    // The area is off centre in y only when a banner has pushed it up.
    return {targetSize * kDesktopShiftPerUnit * offset, kRestPosition.z};
  }
  if (IsSquare()) offset += kSquareNudge;
  const Vec2 share = offset * -2.0F / NotEmpty(FieldArea::screen_size);
  return {share.x * targetSize * Aspect(), share.y * targetSize, kRestPosition.z};
}

void GameCamera::ShowField() {
  if (!std::exchange(playing, true)) StartRoutine(GlidingIn());
}

void GameCamera::HideField() { StartRoutine(HideFieldRoutine()); }

bool GameCamera::settled() const { return NearlyEqual(object().position(), Destination()); }

Routine GameCamera::GlidingIn() {
  co_await Until([] { return FieldArea::main() != nullptr; });
  Refit();
  co_await Gliding(kRestPosition);
}

Routine GameCamera::HideFieldRoutine() {
  if (std::exchange(playing, false)) co_await Gliding(object().position());
}

// Gives way to a glide in the other direction.
Routine GameCamera::Gliding(Vec3 start) {
  const bool showing = playing;
  float t = 0;
  while (t < 1 && playing == showing) {
    t += (0.5F - std::abs(0.5F - t) + kGlideCreep) * Time::UnscaledDelta() * kGlideRate;
    object().SetPosition(Lerp(start, Destination(), t));
    co_await NextStep();
  }
}

}  // namespace lollimar
