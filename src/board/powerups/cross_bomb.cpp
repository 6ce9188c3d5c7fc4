/*
 * Sends a blast outwards from the bomb's cell, one cell further at each step, along a set of
 * directions. Pieces in its path are first held by their busy flag so that they do not move off
 * before the blast arrives, and those not crushed are released afterwards. A crushing and the mix
 * of two crosses share one sweep, while the mix with a plain piece runs its own loop over lines
 * three cells wide. The list of held pieces joins these steps, so every routine that freezes
 * pieces must let them go at its end.
 */
#include "board/powerups/cross_bomb.h"

#include <algorithm>
#include <array>
#include <utility>

#include "board/blockers/blockers.h"
#include "board/blockers/coatings.h"
#include "board/field/content_assistant.h"
#include "board/field/slot.h"
#include "board/grid/utils.h"
#include "board/pieces/animation_assistant.h"
#include "engine/core/time.h"
#include "shell/audio/audio_assistant.h"

namespace lollimar {
namespace {

// The greatest distance between two cells in one line of the largest grid.
constexpr int kLongestReachCells = LevelProfile::maxSize - 1;
constexpr float kCenteringSpeed = 10;  // world units a second
constexpr float kSecondsPerCell = 0.02F;
constexpr float kMixSecondsPerCell = 0.05F;
constexpr float kWindUpSeconds = 0.1F;
constexpr float kAfterBlastSeconds = 0.1F;
constexpr float kPushRadius = 3;  // world units
constexpr float kPushForce = 20;

void PushFrom(int2 coord) {
  if (const Slot* slot = Slot::GetSlot(coord)) {
    AnimationAssistant::main->Explode(slot->position(), kPushRadius, kPushForce);
  }
}

int2 Along(int2 center, Side side, int distance) {
  return center + Utils::SideOffset(side) * distance;
}

// The three cells across a wide blast, the middle one first.
std::array<int2, 3> Band(int2 center, Side side, int distance) {
  // From (4, 4) to the right at distance 2, this gives (6, 4) first and then its neighbours (6, 5)
  // and (6, 3), in either order.
  const int2 middle = Along(center, side, distance);
  const int2 across = Utils::SideOffset(Utils::RotateSide(side, 2));
  return {middle, middle + across, middle - across};
}

}  // namespace

int CrossBomb::GetPotencial() const {
  // A full row and column share one cell: 9 by 9 gives 9 + 9 - 1 = 17.
  return LevelProfile::main->width + LevelProfile::main->height - 1;
}

void CrossBomb::GetDangeredChips(std::vector<Chip*>& stack) {
  if (!chip().slot) return;
  // Entered before its victims, so that two bombs in each other's path do not call one another for
  // ever.
  stack.push_back(&chip());
  const int2 center = coord();
  for (int distance = 1; distance <= kLongestReachCells; ++distance) {
    for (const Side side : sides) {
      if (Chip* victim = ChipAt(Along(center, side, distance))) victim->GetDangeredChips(stack);
    }
  }
}

Routine CrossBomb::Destroying() {
  if (SparedAsNewborn()) co_return;
  const int2 center = coord();
  chip().SetBusy(true);
  // Chip::Move gives up once crushing has begun, so a bomb hit in mid-fall has to be brought to
  // the centre here. Half a unit takes 0.05 seconds.
  while (!chip().AtCellCenter()) {
    object().localPosition =
        MoveTowards(object().localPosition, Vec3(0), kCenteringSpeed * Time::Delta());
    co_await NextStep();
  }
  // Again, because a piece that was moving lets go of the flag as it comes to rest.
  chip().SetBusy(true);

  TrimArms(object(), "Side");
  chip().Play("Destroying");
  AudioAssistant::Shot("CrossBombCrush");
  LeaveCrushEffect();
  // The bomb leaves its cell before the blast spreads, so the centre had to be copied at the
  // start.
  chip().ParentRemove();
  HitCell(center);
  co_await Sweeping(center, sides, kSecondsPerCell);
  LetGo();
  co_await Seconds(kAfterBlastSeconds);

  chip().SetBusy(false);
  co_await Until([this] { return !chip().IsPlaying("Destroying"); });
}

void CrossBomb::LineMix(const Chip& /*secondary*/) {
  // Must come before the crushing starts, as Destroying reads these directions for its arms and
  // its sweep.
  sides.assign(Utils::straightSides.begin(), Utils::straightSides.end());
  chip().DestroyChip();
}

Routine CrossBomb::CrossMixRoutine() {
  BeginMix();
  CountEvent();
  ContentAssistant::main->GetEffect("CrossMixEffect", chip().position());
  AudioAssistant::Shot("CrossBombCrush");
  chip().Minimize();
  HitCell(coord());
  PickUpJam();
  co_await Sweeping(coord(), Utils::allSides, kMixSecondsPerCell);
  LetGo();

  chip().ParentRemove();
  co_await Seconds(kAfterBlastSeconds);
  chip().HideChip();
  chip().SetBusy(false);
}

Routine CrossBomb::CrossSimpleMixRoutine() {
  const int2 center = coord();
  BeginMix();
  CountEvent();
  // Read once, while the bomb is in its cell, so that all the crushes below carry the same jam.
  chip().jamType = Jam::GetType(chip().slot);
  TrimArms(*ContentAssistant::main->GetEffect("SimpleCrossMixEffect", chip().position()), "Wave");
  AudioAssistant::Shot("CrossBombCrush");
  chip().Minimize();
  co_await Seconds(kWindUpSeconds);

  HitCell(center);
  // Begins at 0 to hold the cells beside the centre too. The bands overlap there, but a piece
  // already held is busy and is not entered twice.
  for (int distance = 0; distance <= kLongestReachCells; ++distance) {
    for (const Side side : sides) {
      for (const int2 cell : Band(center, side, distance)) Freez(cell);
    }
  }
  // Crushes the ring round the centre in one step, whatever the bomb's directions, which is why
  // the loop below starts at 2.
  for (const Side side : Utils::allSides) Crush(Along(center, side, 1), chip().jamType);
  PushFrom(center);
  co_await Seconds(kMixSecondsPerCell);

  for (int distance = 2; distance <= kLongestReachCells; ++distance) {
    for (const Side side : sides) {
      for (const int2 cell : Band(center, side, distance)) Crush(cell, chip().jamType);
      PushFrom(Along(center, side, distance));
    }
    co_await Seconds(kMixSecondsPerCell);
  }
  LetGo();
  chip().SetBusy(false);
  chip().HideChip();
}

// The span does not own its directions, so the list behind it must stay alive and unchanged until
// the sweep ends.
Routine CrossBomb::Sweeping(int2 center, std::span<const Side> lines, float secondsPerCell) {
  int reach = 0;
  for (const Side side : lines) {
    // Only the edge of the grid ends a line; a gap inside it does not. Lines of 2 and 6 cells give
    // a reach of 6, and the sweep takes no steps beyond that.
    for (int distance = 1; InGrid(Along(center, side, distance)); ++distance) {
      Freez(Along(center, side, distance));
      reach = std::max(reach, distance);
    }
  }
  co_await Seconds(secondsPerCell);
  for (int distance = 1; distance <= reach; ++distance) {
    for (const Side side : lines) Crush(Along(center, side, distance), chip().jamType);
    co_await Seconds(secondsPerCell);
  }
}

void CrossBomb::Freez(int2 coord) {
  Chip* piece = ChipAt(coord);
  // Passing over busy pieces means that the list holds only flags set here, so LetGo does not
  // clear one that belongs to another routine. A held piece stays put because Chip::OnUpdate does
  // not start a movement while the flag is set.
  if (piece == nullptr || !piece->destroyable || piece->busy()) return;
  // A branch takes the hit for its piece, which nothing would then let go.
  if (dynamic_cast<const Branch*>(piece->slot->block.get()) != nullptr) return;
  piece->SetBusy(true);
  frozen_.emplace_back(piece);
}

void CrossBomb::LetGo() {
  // The list is emptied as it is taken, so a second call releases nothing. Handles show which
  // pieces have gone in the meantime.
  for (const Handle<Chip>& piece : std::exchange(frozen_, {})) {
    // One that is going has its own hold on the flag.
    if (piece && !piece->destroying) piece->SetBusy(false);
  }
}

void CrossBomb::Crush(int2 coord, const std::string& jam) {
  if (BlastCell(coord, jam)) PushFrom(coord);
}

void CrossBomb::TrimArms(Object& parent, const std::string& prefix) const {
  constexpr std::array kArms{std::pair(Side::Left, "Left"), std::pair(Side::Right, "Right"),
                             std::pair(Side::Top, "Top"), std::pair(Side::Bottom, "Bottom")};
  for (const auto& [side, name] : kArms) {
    // With only Left and Right in use, "SideTop" and "SideBottom" are removed. The result of Find
    // is used untested, so the parent must have a child for every arm that is trimmed.
    if (std::ranges::find(sides, side) == sides.end()) parent.Find(prefix + name)->Destroy();
  }
}

}  // namespace lollimar
