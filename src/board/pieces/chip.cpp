/*
 * Runs a piece from its creation to its removal and plays its clips. Its busy and gravity flags
 * are mirrored in lists shared by all pieces, which matching, gravity and generators consult, so
 * the flags must change through SetBusy and SetGravity. Destruction sets a flag first and then
 * works over several steps in a routine, with the piece's logic deciding how it goes.
 */
#include "board/pieces/chip.h"

#include <algorithm>

#include "board/blockers/blockers.h"
#include "board/blockers/coatings.h"
#include "board/field/content_assistant.h"
#include "board/field/field_assistant.h"
#include "board/field/slot.h"
#include "board/grid/utils.h"
#include "board/pieces/chip_logic.h"
#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "play/session_assistant.h"
#include "shell/audio/audio_assistant.h"

namespace lollimar {
namespace {

constexpr float kShrinkPerSecond = 6;
constexpr float kLoopStartSeconds = 0.1F;  // a loop this close to its start can stop unnoticed
constexpr float kCrossFadeSeconds = 0.2F;

void SetListed(std::vector<Chip*>& list, Chip* chip, bool listed) {
  if (listed) {
    list.push_back(chip);
  } else {
    std::erase(list, chip);
  }
}

// Such a cell is lit by a generator, so a falling piece can be expected in it.
bool AwaitsChip(const Slot* slot) {
  return slot != nullptr && slot->chip() == nullptr && !slot->block && !slot->GetShadow();
}

}  // namespace

void Chip::OnCreate() {
  anim_ = object().Require<Animator>();
  logic = object().Require<IChipLogic>();
  chipType = logic->GetChipType();
  FieldAssistant::main->chips_.push_back(this);
  Play("Awake");
}

// Resetting both flags takes the piece off the shared lists, which would otherwise keep a dangling
// pointer and could hold up gravity for good.
void Chip::OnDestroy() {
  SetBusy(false);
  SetGravity(true);
  if (FieldAssistant::main) std::erase(FieldAssistant::main->chips_, this);
}

void Chip::SetBusy(bool busy) {
  // The exchange yields the old value, so repeating a state neither lists the piece twice nor
  // searches the list.
  if (std::exchange(busy_, busy) != busy) SetListed(busyList, this, busy);
}

void Chip::SetGravity(bool gravity) {
  // The list holds pieces whose gravity is off, hence the negation.
  if (std::exchange(gravity_, gravity) != gravity) SetListed(gravityBlockers, this, !gravity);
}

bool Chip::IsMatcheble() const {
  if (!logic->IsMatchable() || IsUncolored() || destroying) return false;
  if (busyList->empty()) return true;
  // While pieces move, a match waits for those that could still make it longer.
  if (!slot || !AtCellCenter()) return false;
  return std::none_of(Utils::straightSides.begin(), Utils::straightSides.end(),
                      [this](Side side) { return AwaitsChip((*slot)[side]); });
}

void Chip::GetDangeredChips(std::vector<Chip*>& stack) {
  // A piece already on the stack is not asked again.
  if (std::find(stack.begin(), stack.end(), this) == stack.end()) logic->GetDangeredChips(stack);
}

void Chip::ParentRemove() {
  if (slot) slot->SetChip(nullptr);
}

void Chip::DestroyChip() {
  if (!destroyable || destroying) return;
  // A block takes the hit in place of the piece, which stays whole.
  if (slot && slot->block) {
    slot->block->BlockCrush(false);
    return;
  }
  // Set before the routine starts, so a second call returns early.
  destroying = true;
  StartRoutine(Crushing());
}

Routine Chip::Crushing() {
  // A type set beforehand wins over the one read from the cell.
  if (jamType.empty()) jamType = Jam::GetType(slot);
  Jam::JamIt(slot, jamType);
  co_await logic->Destroying();
  // Clearing the flag during the logic's routine calls the destruction off: the piece is neither
  // counted nor removed.
  if (!destroying) co_return;
  // The id serves as an index here, so uncoloured pieces must be kept out.
  if (IsColored()) --SessionAssistant::main->countOfEachTargetCount[id];
  object().Destroy();
}

void Chip::HideChip() {
  // Sharing the flag with DestroyChip means that only one of the two can remove the piece. Hiding
  // frees the cell at once and leaves the target counts alone.
  if (std::exchange(destroying, true)) return;
  ParentRemove();
  StartRoutine(Hiding());
}

Routine Chip::Hiding() {
  co_await Shrinking();
  object().Destroy();
}

// Only shrinks the piece, which keeps its cell and its object.
void Chip::Minimize() { StartRoutine(Shrinking()); }

Routine Chip::Shrinking() {
  Vec3& scale = object().localScale;
  while (scale.x != 0) {
    scale = MoveTowards(scale, Vec3(0), kShrinkPerSecond * Time::Delta());
    co_await NextStep();
  }
}

void Chip::SetScore(float share) const { AwardScore(share, object(), id); }

void Chip::Flashing(int eventCount) { StartRoutine(FlashingDuring(eventCount)); }

Routine Chip::FlashingDuring(int eventCount) {
  Play("Flashing");
  // Flashing lasts until the session's count differs from the one handed in.
  co_await Until([eventCount] { return SessionAssistant::main->eventCount != eventCount; });
  Complete("Flashing");
}

void Chip::Swap(Chip* chip, Side side) {
  if (chip == nullptr || !chip->slot) return;
  if (const Slot* near = (*chip->slot)[side]) {
    SessionAssistant::main->SwapByPlayer(chip, near->chip(), false);
  }
}

void Chip::Play(std::string_view clip) {
  // A clip that the animator lacks is skipped, so a piece need not have them all.
  if (anim_->HasClip(clip)) anim_->Play(clip);
}

void Chip::Stop(std::string_view clip) { anim_->Stop(clip); }

// The name is copied into a string because the routine can outlive the caller's view.
void Chip::Complete(std::string_view clip) { StartRoutine(Completing(std::string(clip))); }

Routine Chip::Completing(std::string clip) {
  // For a clip of 1 second, time 2.35 is 0.35 into the loop and waits, while 3.05 is 0.05 in and
  // stops.
  while (IsPlaying(clip) && std::fmod(anim_->time(), anim_->Length(clip)) > kLoopStartSeconds) {
    co_await NextStep();
  }
  Stop(clip);
}

bool Chip::IsPlaying(std::string_view clip) const { return anim_->IsPlaying(clip); }

bool Chip::IsPlaying() const { return anim_->IsPlaying(); }

Routine Chip::Playing(std::string clip) {
  Play(clip);
  while (IsPlaying(clip)) co_await NextStep();
}

std::vector<std::string> Chip::GetClipNames() const { return {"Flashing", "Awake", "Hit"}; }

// Clips call in by method name, and a name not listed here does nothing.
void ChipAnimationEvent::OnCall(std::string_view method, const std::string& argument) {
  if (method == "PlayAnimation") {
    object().Require<Animator>().CrossFade(argument, kCrossFadeSeconds);
  } else if (method == "DestroySelf") {
    object().Destroy();
  } else if (method == "SoundShot") {
    AudioAssistant::Shot(argument);
  } else if (method == "Effect") {
    Object* effect = ContentAssistant::main->GetEffect(argument, object().position());
    if (effect != nullptr) effect->layer = object().layer;
  }
}

}  // namespace lollimar
