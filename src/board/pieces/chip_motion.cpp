// How a piece makes its own way to the centre of its cell: falling, or swinging back after a push.
#include "board/field/slot.h"
#include "board/field/slot_flow.h"
#include "board/grid/utils.h"
#include "board/pieces/chip.h"
#include "engine/core/time.h"
#include "play/session_assistant.h"
#include "shell/audio/audio_assistant.h"
#include "shell/startup/project_parameters.h"

namespace lollimar {
namespace {

constexpr float kRestingSlowdownPerSecond = 3;
constexpr float kSpeedKeptOnLanding = 0.5F;
constexpr float kStoppingSpeed = 2;  // world units a second
constexpr float kMaxPushSpeed = 4;
constexpr float kPushSpringPerStep = 3;
constexpr float kPushDampingPerSecond = 6;

float Sign(float value) { return static_cast<float>((value > 0) - (value < 0)); }

}  // namespace

void Chip::OnUpdate() {
  // The spring of a push acts per step, and would wind itself up through a pause.
  if (Time::Delta() == 0) return;
  if (moving_) {
    SetBusy(false);
    moving_ = Move();
    return;
  }
  // Cut off before the speed decays into denormal numbers, which are slow to compute with.
  velocity =
      velocity < 1e-4F ? 0 : velocity * (1 - Clamp01(kRestingSlowdownPerSecond * Time::Delta()));
  if (busy_ || destroying || !SessionAssistant::main->isPlaying) return;
  if (slot) {
    moving_ = Move();
  } else {
    DestroyChip();
  }
}

bool Chip::Move() {
  const bool pushed = !NearlyEqual(impulse, Vec3(0));
  if (!pushed && AtCellCenter()) return false;
  SetBusy(true);
  if (destroying) return false;
  return pushed ? PushStep() : FallStep();
}

bool Chip::FallStep() {
  const ProjectParameters& tuning = *ProjectParameters::main;
  const float dt = Time::Delta();
  velocity = std::min(velocity + tuning.chip_acceleration * dt, tuning.chip_max_velocity);

  const Vec3 lastPosition = position();
  Vec3& offset = object().localPosition;
  if (std::abs(offset.x) < velocity * dt) offset = Utils::ScaleVector(offset, 0, 1, 0);
  if (std::abs(offset.y) < velocity * dt) offset = Utils::ScaleVector(offset, 1, 0, 0);

  if (Length(offset) < kStoppingSpeed * dt) {
    if (slot) slot->slotGravity->GravityReaction();
    if (AtCellCenter()) {
      SetBusy(false);
      movementID = SessionAssistant::main->GetMovementID();
      velocity *= kSpeedKeptOnLanding;
      OnHit();
      return false;
    }
    // It goes on without the jump to this cell's centre.
    object().SetPosition(lastPosition);
  }
  offset -= Normalized(Vec3(Sign(offset.x), Sign(offset.y), 0)) * velocity * dt;
  return true;
}

bool Chip::PushStep() {
  const float dt = Time::Delta();
  Vec3& offset = object().localPosition;
  if (slot && Length(offset) < ProjectParameters::main->slot_offset) {
    slot->slotGravity->GravityReaction();
  }
  if (Length(impulse) > kMaxPushSpeed) impulse = Normalized(impulse) * kMaxPushSpeed;

  offset += impulse * dt;
  offset -= offset * dt;
  impulse -= impulse * dt;
  impulse -= offset * kPushSpringPerStep;
  impulse *= std::max(0.0F, 1 - kPushDampingPerSecond * dt);
  if (Length(impulse) >= kStoppingSpeed * dt) return true;

  impulse = Vec3(0);
  SetBusy(false);
  return false;
}

void Chip::OnHit() {
  AudioAssistant::Shot("ChipHit");
  if (!IsPlaying()) Play("Hit");
}

}  // namespace lollimar
