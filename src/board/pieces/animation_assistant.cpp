/*
 * Pushes pieces away from a blast, and carries a piece to another cell by shrinking it, moving it
 * and growing it again. The piece is busy for the whole passage.
 */
#include "board/pieces/animation_assistant.h"

#include "board/field/field_assistant.h"
#include "board/field/slot.h"
#include "board/pieces/chip.h"
#include "engine/core/time.h"
#include "play/session_assistant.h"
#include "shell/audio/audio_assistant.h"

namespace lollimar {
namespace {

constexpr float kTeleportScalePerSecond = 20;

Routine Scaling(Handle<Object> piece, Vec3 scale) {
  while (piece->localScale.x != scale.x) {
    piece->localScale =
        MoveTowards(piece->localScale, scale, kTeleportScalePerSecond * Time::Delta());
    co_await NextStep();
  }
}

Routine Teleporting(Handle<Chip> chip) {
  chip->SetBusy(true);
  AudioAssistant::Shot("Teleport");
  co_await Scaling(chip->object(), Vec3(0, 0, 1));
  // The jump happens while the piece has no width or height, so it is not seen.
  chip->object().localPosition = Vec3(0);
  co_await Scaling(chip->object(), Vec3(1));
  // Arriving counts as a movement, or a match that the piece completes here would go unnoticed.
  chip->movementID = SessionAssistant::main->GetMovementID();
  // A piece whose destruction began on the way stays busy.
  if (!chip->destroying) chip->SetBusy(false);
}

}  // namespace

void AnimationAssistant::Explode(Vec3 center, float radius, float force) const {
  for (Chip* chip : FieldAssistant::main->ChipListInField()) {
    const Vec3 away = chip->position() - center;
    const float nearness = (radius - Length(away)) / radius;
    // With radius 2 and distance 1 the nearness is 0.5, so a quarter of the force applies.
    if (nearness > 0) chip->impulse += away * force * nearness * nearness;
  }
}

void AnimationAssistant::TeleportChip(Chip& chip, Slot& target) const {
  if (!chip.slot || chip.destroying || target.chip() != nullptr || target.block) return;
  // The target is taken before the animation starts, so no other piece can enter it meanwhile.
  target.SetChip(&chip);
  chip.StartRoutine(Teleporting(chip));
}

}  // namespace lollimar
