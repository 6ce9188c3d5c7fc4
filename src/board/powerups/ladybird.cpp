/*
 * Sends a power-up flying from its cell to a chosen target, where it strikes or plants the
 * power-up named in seed and sets that off. Destroying drives the flight: it takes off, claims a
 * cell, flies there, and goes round again for another cell if planting fails. Claims stand both in
 * targetStack, which ladybirds share, and in claimed_, and they hold until the strike is over. A
 * mix releases several ladybirds from one cell, keeps them uncrushable while they play their first
 * animation, then crushes them in turn.
 */
#include "board/powerups/ladybird.h"

#include <algorithm>
#include <numbers>

#include "board/blockers/blockers.h"
#include "board/blockers/coatings.h"
#include "board/field/content_assistant.h"
#include "board/field/field_assistant.h"
#include "board/field/slot.h"
#include "board/grid/utils.h"
#include "board/pieces/animation_assistant.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/graphics/graphic.h"
#include "play/session_assistant.h"
#include "shell/audio/audio_assistant.h"

namespace lollimar {
namespace {

constexpr float kSlowestSpeed = 2;  // world units a second
constexpr float kFastestSpeed = 3;
constexpr float kLeastBend = 0.2F;  // of the distance
constexpr float kMostBend = 0.4F;
// The share of the remaining turn made up in a second: at 60 frames a second, 15 / 60 closes a
// quarter of the gap each frame, so the turn eases out.
constexpr float kTurnSharePerSecond = 15;
constexpr float kPauseSeconds = 0.1F;

constexpr float kStrikeShare = 3;
constexpr float kStrikePushRadius = 3;  // world units
constexpr float kExitPushRadius = 5;
constexpr float kPushForce = 7;

constexpr int kSwarmSize = 4;
constexpr int kSwarmSizeOfTwoLadybirds = 6;

bool Unclaimed(const Slot* slot) {
  return std::ranges::find(*Ladybird::targetStack, slot) == Ladybird::targetStack->end();
}

template <class Test>
std::vector<Slot*> UnclaimedCells(Test wanted) {
  std::vector<Slot*> cells;
  for (Slot* slot : *Slot::all) {
    if (wanted(*slot) && Unclaimed(slot)) cells.push_back(slot);
  }
  return cells;
}

bool HoldsBlock(const Slot& slot) {
  return dynamic_cast<const Block*>(slot.block.get()) != nullptr;
}

bool HoldsPiece(const Slot& slot) { return slot.chip() != nullptr; }

// Stricter than HoldsPiece, which is the fallback in FindTarget: a busy piece or another ladybird
// can still be picked when nothing better is left.
bool HoldsPrey(const Slot& slot) {
  const Chip* piece = slot.chip();
  return piece != nullptr && !piece->busy() && piece->destroyable && !piece->destroying &&
         piece->chipType != kLadybirdType;
}

}  // namespace

// A ladybird that sets off while it is still popping up would otherwise fly undersized.
void Ladybird::OnUpdate() {
  if (!chip().busy()) return;
  Vec3& scale = directionSprite->localScale;
  if (scale.x < 1 || scale.y < 1) scale = Vec3(1);
}

// Blocks come first on a block level, but just for the first claim. If the preferred search finds
// nothing, any unclaimed cell with a piece will do. Earlier claims stay in targetStack, so a
// repeated call yields a new cell and the loop in Destroying runs out of cells in the end.
Slot* Ladybird::FindTarget() {
  std::vector<Slot*> cells;
  if (LevelProfile::main->target == FieldTarget::Block && claimed_.empty()) {
    cells = UnclaimedCells(HoldsBlock);
  } else {
    cells = BestPieceCells();
  }
  if (cells.empty()) cells = UnclaimedCells(HoldsPiece);
  if (cells.empty()) return nullptr;

  Slot* target = Utils::GetRandom(cells);
  targetStack->push_back(target);
  claimed_.push_back(target);
  return target;
}

// Keeps the cells that tie for the highest potential. With 3, 15, 15 and 7 the list is cleared at
// the first 15, ends with both 15s, and skips the 7.
std::vector<Slot*> Ladybird::BestPieceCells() const {
  std::vector<Slot*> best;
  int highest = 0;
  for (Slot* slot : UnclaimedCells(HoldsPrey)) {
    const int potential = slot->chip()->GetPotencial();
    if (potential > highest) best.clear();
    highest = std::max(highest, potential);
    if (potential == highest) best.push_back(slot);
  }
  // This filter runs after the best cells are picked. If they all have this jam already, the list
  // comes back empty and FindTarget takes any piece, not the second best.
  if (const std::string& jam = chip().jamType; !jam.empty()) {
    std::erase_if(best, [&jam](const Slot* slot) { return Jam::GetType(slot) == jam; });
  }
  return best;
}

// A cell is claimed just when it is not yet in targetStack, so erasing by value removes this
// ladybird's own entry. A second call, from OnDestroy after a finished flight, finds claimed_
// empty and does nothing.
void Ladybird::ReleaseTargets() {
  for (const Slot* slot : claimed_) std::erase(*targetStack, slot);
  claimed_.clear();
}

Routine Ladybird::Destroying() {
  if (SparedAsNewborn()) co_return;
  TakeOff();

  // With nowhere to go it bursts where it is.
  while (const Handle<Slot> target = FindTarget()) {
    co_await FlyingTo(target);
    CountEvent();
    if (seed.empty()) {
      Crush(*target);
      break;
    }
    // A block leaves no room for the power-up, unless this hit is its last.
    if (HoldsBlock(*target)) FieldAssistant::main->BlockCrush(target->coord, /*radius=*/false);
    // Plant leaves the new power-up busy. It may be gone or already going off after the step, so
    // it is checked again before it is unlocked and struck.
    if (Plant(*target)) {
      const Handle<Chip> planted = target->chip();
      co_await NextStep();
      if (planted && !planted->destroying) planted->SetBusy(false);
      Crush(*target);
      break;
    }
    co_await Seconds(kPauseSeconds);
  }

  chip().SetBusy(false);
  chip().SetGravity(true);
  AudioAssistant::Shot("LadybirdCrush");
  CountEvent();
  // The claims go before the closing animation, so other ladybirds can choose these cells while it
  // plays.
  ReleaseTargets();
  co_await Seconds(kPauseSeconds);

  LeaveCrushEffect();
  AnimationAssistant::main->Explode(chip().position(), kExitPushRadius, kPushForce);
  co_await chip().Playing("Destroying");
}

// The cell is hit before ParentRemove, while coord() can still read it. A ladybird with no slot
// skips the hit, as coord() would then look for a Slot in its parent.
void Ladybird::TakeOff() {
  chip().SetBusy(true);
  chip().SetGravity(false);
  chip().Play("Flying");
  AudioAssistant::Shot("LadybirdCreate");
  ShowAura();
  for (Graphic* part : object().GetAll<Graphic>())
    part->SetSorting("Foreground", part->sortingOrder);
  if (chip().slot) HitCell(coord());
  chip().ParentRemove();
}

// Flies a curve whose sideways bend follows a sine, zero at both ends, so it lands on the target's
// current position even if that moves. For a distance of 6 at speed 3 the flight takes 2 seconds;
// a bend of 0.4 is 2.4 units, of which the easing leaves 1.2 at the midpoint.
Routine Ladybird::FlyingTo(Handle<Slot> target) {
  const Vec3 start = chip().position();
  const Vec3 way = target->position() - start;
  // A zero distance would make the division by its length below meaningless.
  if (NearlyEqual(way, Vec3(0))) co_return;
  const float sharePerSecond = Random::Range(kSlowestSpeed, kFastestSpeed) / Length(way);
  Vec3 bend = Vec3(-way.y, way.x, 0) * Random::Range(kLeastBend, kMostBend);
  if (Random::Value() > 0.5F) bend = -bend;

  for (float t = 0; t < 1;) {
    t = std::min(t + Time::Delta() * sharePerSecond, 1.0F);
    const Vec3 aim = target->position() + bend * std::sin(std::numbers::pi_v<float> * t);
    const Vec3 next = Lerp(start, aim, EasingFunctions::easeInOutQuad(t));
    Steer(Utils::Vector3to2(next - chip().position()));
    object().SetPosition(next);
    SessionAssistant::main->ReportProgress();
    co_await NextStep();
  }
}

void Ladybird::Steer(Vec2 movement) const {
  if (movement == Vec2(0)) return;
  float& heading = directionSprite->localRotation;  // its head is up at 0
  // The remainder lies between -180 and 180, which gives the shorter way round: from heading 350
  // to 0 it turns by 10, not by -350.
  const float turn = std::remainder(AngleOf(movement) - 90 - heading, 360.0F);
  heading += turn * kTurnSharePerSecond * Time::Delta();
}

bool Ladybird::Plant(const Slot& target) const {
  if (target.block && !target.block->CanItContainChip()) return false;
  Chip* planted = target.chip() != nullptr ? Convert(target.chip(), seed)
                                           : FieldAssistant::main->AddPowerup(target.coord, seed);
  // Convert refuses a piece that is going off or cannot be crushed. The false result sends the
  // ladybird on to another cell.
  if (planted == nullptr) return false;
  planted->SetBusy(true);
  CountEvent();
  return true;
}

void Ladybird::Crush(const Slot& target) const {
  HitCell(target.coord);
  if (Chip* victim = target.chip()) {
    victim->SetScore(kStrikeShare);
    CrushChip(*victim);
    AnimationAssistant::main->Explode(target.position(), kStrikePushRadius, kPushForce);
  }
}

Routine Ladybird::LadybirdsMixRoutine(std::string partnerType, int partnerColorId) {
  BeginMix();
  co_await NextStep();
  PickUpJam();

  const bool twoLadybirds = partnerType == kLadybirdType;
  // Release looks the id up with at(), so a partner without a valid colour lends this ladybird's
  // own instead.
  if (partnerColorId < 0 || partnerColorId >= kColorCount) partnerColorId = chip().id;
  std::vector<Handle<Chip>> swarm(twoLadybirds ? kSwarmSizeOfTwoLadybirds : kSwarmSize);
  for (Handle<Chip>& each : swarm) {
    each = Release(Random::Value() > 0.5F ? chip().id : partnerColorId,
                   twoLadybirds ? std::string() : partnerType);
  }
  chip().Minimize();
  CountEvent();

  for (const Handle<Chip> each : swarm) {
    // One that has finished popping up passes at once. Until its turn comes, destroyable stays
    // false as Release set it. CrushChip then hands on the jam picked up above, which steers the
    // choice in BestPieceCells.
    co_await Until([each] { return !each->IsPlaying(); });
    each->destroyable = true;
    CrushChip(*each);
  }
  chip().SetBusy(false);
  chip().HideChip();
}

Chip& Ladybird::Release(int colorId, const std::string& cargo) const {
  const std::string name = std::string(kLadybirdType) + Chip::chipTypes.at(colorId);
  auto& released =
      ContentAssistant::main->GetEffect(name, chip().slot->position())->Require<Ladybird>();
  released.seed = cargo;
  released.directionSprite->localRotation = Random::Range(0.0F, 360.0F);
  released.chip().destroyable = false;
  return released.chip();
}

}  // namespace lollimar
