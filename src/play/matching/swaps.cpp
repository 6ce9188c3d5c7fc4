// Exchanges two neighbouring pieces. A swap only checks that it matches; the match itself is found
// and resolved like any other, once the pieces carry new movement ids.

#include "board/field/slot.h"
#include "board/grid/utils.h"
#include "board/pieces/chip.h"
#include "engine/core/time.h"
#include "play/session_assistant.h"
#include "shell/audio/audio_assistant.h"
#include "shell/startup/project_parameters.h"

namespace lollimar {
namespace {

constexpr float kArcHeight = 0.2F;  // world units
constexpr float kArcRadians = 3.14F;
constexpr float kMixSeconds = 0.3F;

// The travel of two pieces along mirrored arcs between their cells.
class SwapMotion {
 public:
  SwapMotion(Chip& a, Chip& b, bool bothMove)
      : a_(a),
        b_(b),
        homeA_(a.slot->position()),
        homeB_(b.slot->position()),
        bulge_(a.slot->x() == b.slot->x() ? Vec3(kArcHeight, 0, 0) : Vec3(0, kArcHeight, 0)),
        bothMove_(bothMove) {}

  // False once something else has crushed one of the pieces or taken it off the board.
  bool intact() const {
    return a_ && b_ && a_->slot && b_->slot && !a_->destroying && !b_->destroying;
  }

  Routine Forth() {
    for (; progress_ < duration_ && intact(); progress_ += Time::Delta()) {
      PlaceOnArcs(bulge_);
      co_await NextStep();
    }
    if (intact()) Place(homeB_, homeA_);
  }

  // On the other sides than on the way out, so that the pieces circle each other.
  Routine Back() {
    for (; progress_ > 0 && intact(); progress_ -= Time::Delta()) {
      PlaceOnArcs(-bulge_);
      co_await NextStep();
    }
    if (intact()) Place(homeA_, homeB_);
  }

  void HoldPieces(bool held) const {
    for (Chip* chip : {a_.get(), b_.get()}) {
      if (chip != nullptr && !chip->destroying) chip->SetBusy(held);
    }
  }

 private:
  void PlaceOnArcs(Vec3 bulge) const {
    const float t = EasingFunctions::easeInOutQuad(progress_ / duration_);
    const Vec3 offset = bulge * std::sin(kArcRadians * t);
    Place(Lerp(homeA_, homeB_, t) + offset, Lerp(homeB_, homeA_, t) - offset);
  }

  void Place(Vec3 a, Vec3 b) const {
    a_->object().SetPosition(a);
    if (bothMove_) b_->object().SetPosition(b);
  }

  Handle<Chip> a_;
  Handle<Chip> b_;
  Vec3 homeA_;
  Vec3 homeB_;
  Vec3 bulge_;
  bool bothMove_;
  float duration_ = ProjectParameters::main->swap_duration;
  float progress_ = 0;  // seconds
};

bool IsFree(const Chip* chip) { return chip != nullptr && chip->slot && !chip->slot->block; }

}  // namespace

bool SessionAssistant::CanSwap(const Chip* a, const Chip* b) const {
  return CanIWait() && iteraction && !swaping && !LimitUsedUp() && IsFree(a) && IsFree(b) &&
         !a->destroying && !b->destroying;
}

void SessionAssistant::SwapByPlayer(Chip* a, Chip* b, bool onlyForMatching) {
  if (!CanSwap(a, b)) return;
  const bool combine = Mix::ContainsThisMix(a->chipType, b->chipType);
  StartRoutine(combine ? Combining(a, b) : Swapping(a, b, onlyForMatching));
}

Routine SessionAssistant::Swapping(Handle<Chip> a, Handle<Chip> b, bool onlyForMatching) {
  SwapMotion motion(*a, *b, true);
  swaping = true;
  motion.HoldPieces(true);
  co_await motion.Forth();
  // Judged with the board at rest, as the move search sees it, so that a hinted move always stands.
  motion.HoldPieces(false);

  if (motion.intact()) {
    Swap(a, b);
    const auto matches = [this](const Chip* chip) {
      return MatchAnaliz(*chip->slot) || MatchSquareAnaliz(*chip->slot);
    };
    if (onlyForMatching || matches(a) || matches(b)) {
      AudioAssistant::Shot("SwapSuccess");
      ++swapEvent;
      --movesCount;
    } else {
      AudioAssistant::Shot("SwapFailed");
      motion.HoldPieces(true);
      co_await motion.Back();
      motion.HoldPieces(false);
      Swap(a, b);
    }
  }
  if (motion.intact()) {
    firstChipGeneration = false;
    EventCounter(false);
  }
  swaping = false;
}

Routine SessionAssistant::Combining(Handle<Chip> a, Handle<Chip> b) {
  SwapMotion motion(*a, *b, false);
  swaping = true;
  motion.HoldPieces(true);
  co_await motion.Forth();
  motion.HoldPieces(false);
  swaping = false;
  if (!motion.intact()) co_return;

  a->movementID = GetMovementID();
  b->movementID = GetMovementID();
  MixChips(a, b);
  co_await Seconds(kMixSeconds);
  --movesCount;
  ++swapEvent;
}

void SessionAssistant::Swap(Chip* a, Chip* b) {
  if (a == b || !IsFree(a) || !IsFree(b)) return;
  a->movementID = GetMovementID();
  b->movementID = GetMovementID();
  Slot& home = *a->slot;
  b->slot->SetChip(a);
  home.SetChip(b);
}

}  // namespace lollimar
