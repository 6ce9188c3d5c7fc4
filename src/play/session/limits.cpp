// The two watches that decide a level: on its moves or time, and on its target.

#include <algorithm>

#include "board/blockers/coatings.h"
#include "board/field/field_assistant.h"
#include "board/field/slot.h"
#include "board/pieces/chip.h"
#include "engine/core/time.h"
#include "play/session_assistant.h"
#include "shell/audio/audio_assistant.h"

namespace lollimar {
namespace {

constexpr float kTickSeconds = 1;
constexpr float kSettleSeconds = 1;
constexpr float kTargetPollSeconds = 0.25F;
constexpr float kTimeWarningSeconds = 5;

// A crushed piece counts towards its colour only when it has finished its flight.
bool PiecesAreLeaving() {
  return std::ranges::any_of(FieldAssistant::main->ChipListInField(), &Chip::destroying);
}

}  // namespace

// Returns the share of the limit that is left: 12 moves of 30 give 0.4. Extra moves or seconds can
// lift it above 1. A level with no limitation counts as full, which also keeps its limit out of
// the division.
float SessionAssistant::GetResource() const {
  const LevelProfile& level = *LevelProfile::main;
  if (level.limitation == Limitation::Undefined) return 1;
  const bool timed = level.limitation == Limitation::Time;
  return (timed ? timeLeft : static_cast<float>(movesCount)) / static_cast<float>(level.limit);
}

// A level with an undefined limitation never uses up its limit.
bool SessionAssistant::LimitUsedUp() const {
  const Limitation limitation = LevelProfile::main->limitation;
  return (limitation == Limitation::Moves && movesCount <= 0) ||
         (limitation == Limitation::Time && timeLeft <= 0);
}

Routine SessionAssistant::MovesLimitation() {
  while (movesCount > 0) {
    co_await RealSeconds(kTickSeconds);
    // RunningOut may add moves through an accepted offer, and then the loop goes on. If the offer
    // is declined the count is still zero and the loop ends.
    if (movesCount <= 0) co_await RunningOut();
  }
  co_await EndingLimitation();
}

Routine SessionAssistant::TimeLimitation() {
  while (timeLeft > 0 && !targetRoutineIsOver) {
    // The clock runs only at a time scale of exactly 1, although the wait below passes in real
    // time whatever the scale. The first second is taken off before the first wait, and 0.5
    // seconds left become 0, not a negative time.
    if (Time::Scale() == 1) timeLeft = std::max(timeLeft - kTickSeconds, 0.0F);
    // Kept up in real time, so that a paused clock that is about to run out still says so.
    if (timeLeft <= kTimeWarningSeconds) AudioAssistant::Shot("TimeWarrning");
    co_await RealSeconds(kTickSeconds);
    // Tested again after the wait, because extra time may have been added meanwhile.
    if (timeLeft <= 0) co_await RunningOut();
  }
  co_await EndingLimitation();
}

// Lets the last move play out, and sees whether it has met the target.
Routine SessionAssistant::PlayingOut() {
  do {
    co_await WaitUntilIdle(kSettleSeconds);
    co_await PanelsAtRest();  // a spoon about to strike counts as a panel on the move
  } while (!CanIWait() || PiecesAreLeaving());
  // The target watch looks only every quarter of a second, so the target is checked here at once,
  // before anyone acts on the used-up limit.
  WatchTarget();
}

Routine SessionAssistant::RunningOut() {
  co_await PlayingOut();
  // The offer is made only if the settled board has neither met the target nor gained more moves
  // or time.
  if (MinimumLevelTargetIsReached || !LimitUsedUp()) co_return;

  // Stays set even if the player goes on and wins, and then keeps the win from counting as a good
  // experience.
  insufficientStepsToWinLevel = true;
  AudioAssistant::Shot("NoMoreMoves");
  co_await Offering();
}

Routine SessionAssistant::EndingLimitation() {
  co_await PlayingOut();
  // Set only after the board has settled. It is what stops TargetSession, while
  // limitationRoutineIsOver wakes BaseSession. It stays false when the clock stopped early because
  // the target watch was over.
  outOfLimit = LimitUsedUp();
  limitationRoutineIsOver = true;
}

void SessionAssistant::PrepareTarget(FieldTarget target) {
  const LevelProfile& level = *LevelProfile::main;
  target_ = target;
  blockCountTotal = static_cast<int>(
      std::ranges::count_if(*Slot::all, [](const Slot* slot) { return slot->block != nullptr; }));
  // The total is a snapshot of the running counter, so the field must already hold its jellies
  // when this is called.
  if (target == FieldTarget::Jelly) jellyCountTotal = JellyChipsInField;
  if (target == FieldTarget::SugarDrop) creatingSugarDropsCount = level.targetSugarDropsCount;
  if (target == FieldTarget::Color) {
    for (int color = 0; color < kColorCount; ++color) {
      // The level numbers its colours by its own index, and colorMask turns that into the colour
      // used on the board. If colorMask[2] is 4, the goal for colour 2 is stored in entry 4.
      countOfEachTargetCount.at(colorMask[color]) = level.GetTargetCount(color);
      TargetColors.at(colorMask[color]) = level.GetTargetCount(color) > 0;
    }
  }
}

bool SessionAssistant::TargetIsMet() const {
  switch (target_) {
    case FieldTarget::None: return true;
    case FieldTarget::Jelly: return JellyChipsInField <= 0;
    case FieldTarget::Block: return BlockChipsInField <= 0;
    // The counts are what is still to be collected, so the largest being zero or less means that
    // every colour is done.
    case FieldTarget::Color: return std::ranges::max(countOfEachTargetCount) <= 0;
    case FieldTarget::SugarDrop:
      // Both must hold: enough sugar drops are counted, and none is still in the field.
      return targetSugarDropsCount >= LevelProfile::main->targetSugarDropsCount &&
             SugarChipsInField <= 0;
    case FieldTarget::Jam:
      // Met when there is no slot left without jam.
      return std::ranges::none_of(*Slot::all,
                                  [](const Slot* slot) { return Jam::GetType(slot).empty(); });
  }
  return false;
}

// A level without a target is safe at the first star, but goes on until the third.
Routine SessionAssistant::TargetSession() {
  const LevelProfile& level = *LevelProfile::main;
  // With star scores of 1000 and 3000, a level without a target is marked as won at 1000 but runs
  // on to 3000 or the end of the limit. With a target, it stops as soon as both the target and
  // 1000 are reached.
  const int scoreGoal = target_ == FieldTarget::None ? level.thirdStarScore : level.firstStarScore;
  co_await NextStep();
  while (!outOfLimit && (_currentScore < scoreGoal || !MinimumLevelTargetIsReached)) {
    co_await Seconds(kTargetPollSeconds);
    WatchTarget();
  }

  if (MinimumLevelTargetIsReached) {
    autoDestructionTime = 0;
    // Marks the start of the bonus phase, from which its length can be measured.
    autoDestructionTimeZero = GameSeconds();
  } else {
    // On a win WatchTarget has already recorded the steps; on a loss this is the place where they
    // are.
    RecordStepsToTarget();
  }
  targetRoutineIsOver = true;
}

void SessionAssistant::WatchTarget() {
  // Once met, the target stays met whatever the board does later, and the steps are recorded at
  // that first moment only.
  if (MinimumLevelTargetIsReached) return;
  if (_currentScore < LevelProfile::main->firstStarScore || !TargetIsMet()) return;
  RecordStepsToTarget();
  primaryTargetReached = true;
  MinimumLevelTargetIsReached = true;
}

void SessionAssistant::RecordStepsToTarget() {
  const int limit = LevelProfile::main->limit;
  // Both figures are the limit plus what was added, less what is left. A limit of 30 moves with 5
  // added and 2 left gives 33. A limit of 60 seconds with 15 added and 4.5 left gives 60 + 11 =
  // 71, as the part second is rounded up.
  levelMovesCountToTarget = limit + addedExtraMoves - movesCount;
  levelTimeCountToTarget = limit + CeilToInt(addedExtraTime - timeLeft);
}

int SessionAssistant::LevelStepsCountToTarget() const {
  return LevelProfile::main->limitation == Limitation::Moves ? levelMovesCountToTarget
                                                             : levelTimeCountToTarget;
}

}  // namespace lollimar
