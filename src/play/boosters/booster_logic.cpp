#include "play/boosters/booster_logic.h"

#include "board/blockers/coatings.h"
#include "board/field/field_assistant.h"
#include "board/field/slot.h"
#include "board/pieces/chip.h"
#include "engine/animation/animator.h"
#include "engine/core/input.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "play/boosters/booster_stock.h"
#include "play/input/control_assistant.h"
#include "play/session_assistant.h"
#include "profile/item_ids.h"
#include "shell/audio/audio_assistant.h"
#include "shell/screens/cpanel.h"
#include "shell/screens/page_names.h"
#include "shell/screens/ui_assistant.h"

namespace lollimar {
namespace {

constexpr float kIdleSeconds = 0.1F;

// Undoes something when a routine ends, even by being cancelled.
class AtEnd {
 public:
  explicit AtEnd(void (*undo)()) : undo_(undo) {}
  AtEnd(const AtEnd&) = delete;
  AtEnd& operator=(const AtEnd&) = delete;
  ~AtEnd() { undo_(); }

 private:
  void (*undo_)();
};

// The mouse picks as its button goes down, a finger as it is lifted too.
bool PickedNow() {
  const Input& input = Input::Current();
  return input.mouseDown() ||
         (input.mouseUp() && input.touches().front().fingerId != platform::PointerEvent::kMouse);
}

bool Holds(const Slot& slot, std::string_view chipType) {
  return slot.chip() != nullptr && slot.chip()->chipType == chipType;
}

// A level that was decided while the booster wound up does not cost it.
bool TooLateFor(const Slot* target) {
  return target == nullptr || !SessionAssistant::main->iteraction;
}

const char* DrawFingerPowerup() {
  const float draw = Random::Value();
  if (draw < 0.35F) return "SimpleBomb";
  if (draw < 0.7F) return "CrossBomb";
  return draw < 0.9F ? "ColorBomb" : "RainbowHeart";
}

float HandAngle(Side side) {
  switch (side) {
    case Side::Top: return 180;
    case Side::Right: return 90;
    case Side::Left: return -90;
    default: return 0;
  }
}

Routine Shaking() {
  BoosterShake::busy = true;
  const AtEnd rest([] { BoosterShake::busy = false; });
  co_await SessionAssistant::main->WaitUntilIdle(kIdleSeconds);
  co_await SessionAssistant::main->Shuffle(true);
  SpendBooster(ItemId::kShaker);
}

}  // namespace

void IBoosterLogic::OnCreate() { UIAssistant::onShowPage.Subscribe(this, &IBoosterLogic::Disable); }

void IBoosterLogic::OnEnable() {
  if (turnOffController) TurnController(false);
  StartRoutine(Running());
}

void IBoosterLogic::OnDisable() { TurnController(true); }

void IBoosterLogic::Disable(const std::string& /*page*/) {
  // Deactivated first, so that its routine cannot take one more step under the new page.
  object().SetActive(false);
  object().Destroy();
}

void IBoosterLogic::TurnController(bool on) {
  if (ControlAssistant::main) ControlAssistant::main->SetEnabled(on);
}

Routine IBoosterLogic::Running() {
  picture->object().SetActive(false);
  co_await SessionAssistant::main->WaitUntilIdle(kIdleSeconds);
  co_await Logic();
  picture->object().SetActive(false);
  co_await Until([] { return *CPanel::uiAnimation == 0; });
  UIAssistant::main->ShowPage(Pages::kField);
}

Routine IBoosterLogic::Picking(Handle<Slot>& target, bool (*suits)(const Slot&)) {
  while (true) {
    if (PickedNow()) target = ControlAssistant::main->GetSlotFromTouch();
    if (target && suits(*target)) co_return;
    co_await NextStep();
  }
}

void IBoosterLogic::ShowPictureAt(const Slot& slot, float angle) const {
  picture->object().SetPosition(slot.position());
  picture->object().localRotation = angle;
  picture->object().SetActive(true);
  picture->Play(kClip);
}

Routine IBoosterLogic::PictureEnding() const {
  return Until([this] { return !picture->IsPlaying(); });
}

Routine BoosterCut::Logic() {
  Handle<Slot> target;
  co_await Picking(target, [](const Slot& slot) { return !Holds(slot, kSugarType); });

  ShowPictureAt(*target);
  // Counted as a panel animation, so that no page change can cut the strike short.
  ++*CPanel::uiAnimation;
  const AtEnd release([] { --*CPanel::uiAnimation; });
  co_await Seconds(kStrikeSeconds);
  if (TooLateFor(target)) co_return;

  SpendBooster(ItemId::kSpoon);
  SessionAssistant::main->EventCounter(false);
  FieldAssistant::main->BlockCrush(target->coord, false);
  FieldAssistant::main->JellyCrush(target->coord);
  SessionAssistant::main->EventCounter(false);
  if (Chip* chip = target->chip()) {
    chip->jamType = Jam::GetType(target);
    chip->DestroyChip();
  }
  co_await PictureEnding();
}

Routine BoosterFinger::Logic() {
  Handle<Slot> target;
  co_await Picking(target, [](const Slot& slot) { return Holds(slot, kSimpleChipType); });

  AudioAssistant::Shot("MagicFinger");
  ShowPictureAt(*target);
  co_await Seconds(kSpellSeconds);
  if (TooLateFor(target)) co_return;

  SpendBooster(ItemId::kFinger);
  FieldAssistant::main->AddPowerup(target->coord, DrawFingerPowerup());
  SessionAssistant::main->EventCounter(false);
  co_await PictureEnding();
}

Routine BoosterSwitch::Logic() {
  const Handle<SessionAssistant> session = SessionAssistant::main;
  ControlAssistant::swap = [this](Chip* swiped, Side towards) { Pick(swiped, towards); };
  co_await Until([this, session] { return session->CanSwap(a, b); });

  // A swipe of the player's own would now take the board from under the hand.
  TurnController(false);
  ShowPictureAt(*a->slot, HandAngle(side));
  co_await Seconds(kReachSeconds);

  // Paid for only by the swap itself: a level that ends, a pause or a pair taken meanwhile costs
  // nothing.
  if (session->CanSwap(a, b)) {
    session->SwapByPlayer(a, b, true);
    // The swap is about to count itself and spend a move.
    --session->swapEvent;
    ++session->movesCount;
    SpendBooster(ItemId::kHand);
  }
  co_await PictureEnding();
}

void BoosterSwitch::Pick(Chip* swiped, Side towards) {
  const Slot* neighbour = swiped->slot ? (*swiped->slot)[towards] : nullptr;
  if (neighbour == nullptr || !SessionAssistant::main->CanSwap(swiped, neighbour->chip())) return;
  a = swiped;
  b = neighbour->chip();
  side = towards;
}

void BoosterSwitch::OnDisable() {
  ControlAssistant::swap = Chip::Swap;
  IBoosterLogic::OnDisable();
}

void BoosterShake::BoosterActivate() {
  // Run by the session: the button may be hidden half way, which would leave the board mid-shuffle.
  if (!*busy) SessionAssistant::main->StartRoutine(Shaking());
}

void BoosterShake::OnCall(std::string_view method, const std::string& /*argument*/) {
  if (method == kActivate) BoosterActivate();
}

}  // namespace lollimar
