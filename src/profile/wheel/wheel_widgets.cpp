/*
 * Shows the wheel manager's state on other objects: the button that leads to the wheel, the labels
 * on its slices and the panel of the won prize. The button takes its look from the readiness
 * event, but its text from WaitingTimeText on each frame, since the countdown changes without an
 * event. The slices are labelled only when their component is enabled, so the multiplier has to be
 * settled before that.
 */
#include "profile/wheel/wheel_widgets.h"

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/ui/graphics.h"
#include "engine/ui/widgets.h"
#include "profile/wheel/prize_wheel.h"
#include "profile/wheel/spin_wheel_manager.h"

namespace lollimar {
namespace {

constexpr float kReadyFontSize = 22;
constexpr float kWaitingFontSize = 18;

}  // namespace

void SpinRewardButton::OnCreate() {
  SpinWheelManager::OnSpinWheelReady.Subscribe(this, [this](bool) { SetButtonState(); });
}

void SpinRewardButton::OnUpdate() {
  const std::string& text = SpinWheelManager::WaitingTimeText;
  // Writes only on a change, as the text stays the same for many frames.
  if (_readyText && _readyText->text != text) _readyText->text = text;
}

void SpinRewardButton::SetButtonState() {
  if (!_readyText) return Log::Error("_readyText isn't assigned!!!");
  const bool ready = SpinWheelManager::SpinWheelReady;
  const std::string& text = SpinWheelManager::WaitingTimeText;
  object().Require<Button>().SetInteractable(ready);
  _readyText->object().Require<Animator>().SetEnabled(ready);

  // Centred digits would shuffle from side to side as they change.
  const bool counting =
      !ready && text != SpinWheelManager::kNoTimeText && text != SpinWheelManager::kRepairedText;
  _readyText->align = counting ? TextAlign::Left : TextAlign::Center;
  _readyText->fontSize = ready ? kReadyFontSize : kWaitingFontSize;
}

void SpinWheelElementsCreator::OnEnable() {
  for (const Object* slice : prizeWheel_RewardMines) {
    const auto* mine = slice->Get<PrizeWheel_RewardMine>();
    // Slices without a prize component or a label are passed over.
    if (mine == nullptr || !mine->text) continue;
    mine->text->text = std::to_string(SpinWheelManager::RewardMultiplicator()) + "x";
  }
}

void WinWheelPrizePanel::SetText(const std::string& shown) const { text->text = shown; }
void WinWheelPrizePanel::SetImage(const Sprite& shown) const { image->sprite = shown; }

}  // namespace lollimar
