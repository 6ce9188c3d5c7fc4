#include "shell/layout/android_back_button.h"

#include "engine/core/input.h"
#include "engine/core/object.h"
#include "engine/core/scene_static.h"
#include "engine/core/time.h"
#include "engine/ui/rect.h"
#include "engine/ui/widgets.h"
#include "shell/screens/cpanel.h"

namespace lollimar {
namespace {

// One press of the key closes one page, even when that uncovers another at once.
SceneStatic<std::int64_t> lastUsedInStep{-1};

}  // namespace

void AndroidBackButton::OnCreate() { button = object().Require<Button>(); }

void AndroidBackButton::OnUpdate() {
  if (!Input::Current().KeyDown(Key::Escape)) return;
  if (*CPanel::uiAnimation > 0 || *lastUsedInStep == Time::Step()) return;
  if (PointerHandler::At(object().Require<Rect>().WorldBox().center()) != button) return;
  lastUsedInStep = Time::Step();
  button->Click();
}

}  // namespace lollimar
