/*
 * Runs the removal of plain, stone and sugar pieces as coroutines that outlast the piece's stay on
 * the board. Each holds the busy flag through a short delay, leaves its cell and lets the flag go,
 * so that the rest of the show does not keep the board from coming to rest. A plain or stone piece
 * is crushed from outside, while sugar watches its own cell each step and starts its own removal
 * on an exit. Sugar also keeps a shared count of living pieces, raised on creation and lowered on
 * destruction.
 */
#include "board/pieces/plain_chips.h"

#include "board/field/content_assistant.h"
#include "board/field/slot.h"
#include "board/grid/utils.h"
#include "board/view/game_camera.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/graphics/camera.h"
#include "events/events_mngr.h"
#include "play/session_assistant.h"
#include "shell/audio/audio_assistant.h"

namespace lollimar {
namespace {

constexpr float kUnlinkDelaySeconds = 0.1F;
constexpr float kSugarUnlinkDelaySeconds = 0.2F;
constexpr float kSugarAcceleration = 20;
constexpr float kSugarMaxSpeed = 40;
constexpr float kBelowTheScreen = -10;  // world y

// Interface objects stand in screen pixels.
Vec3 WorldPointOf(const Object& icon) {
  return {GameCamera::cam->ScreenToWorld(icon.position()), 0};
}

}  // namespace

Routine SimpleChip::Destroying() {
  chip().SetBusy(true);
  AudioAssistant::Shot("ChipCrush");
  co_await Seconds(kUnlinkDelaySeconds);
  chip().ParentRemove();
  chip().SetBusy(false);

  if (chip().IsWanted()) {
    // IsWanted has already established that the id is a real colour, so it can index the names.
    // Without an icon in the scene the flight is left out and the clip still plays.
    const std::string name = std::string("ColorTargetItem") + Chip::chipTypes[chip().id];
    if (Object* icon = Scene::Current().FindObject(name)) co_await FlyingTo(icon);
  }
  co_await chip().Playing("Destroying");
}

Routine SimpleChip::FlyingTo(Handle<Object> icon) {
  object().layer = GameCamera::kOverlayLayer;
  // The flight lasts between 1 / 1.8 = 0.56 and 1 second, in unscaled time.
  const float flightsPerSecond = Random::Range(1.0F, 1.8F);
  const Vec3 start = object().position();
  const Vec3 end = WorldPointOf(*icon);
  float t = 0;
  while (t < 1) {
    object().SetPosition(Lerp(start, end, EasingFunctions::easeInOutQuad(t)));
    t += Time::UnscaledDelta() * flightsPerSecond;
    co_await NextStep();
  }
  // The loop's last drawn position falls short of the end. The icon may also have moved or gone
  // during the flight, so it is tested and its position read afresh.
  if (icon) object().SetPosition(WorldPointOf(*icon));
  AudioAssistant::Shot("Collect");
}

Routine StoneChip::Destroying() {
  chip().SetBusy(true);
  AudioAssistant::Shot("StoneCrush");
  // Started without waiting, so the clip runs through the unlink delay; the last line waits for
  // what remains of it.
  chip().Play("Destroying");
  co_await Seconds(kUnlinkDelaySeconds);

  chip().SetBusy(false);
  chip().SetScore(1);
  chip().ParentRemove();
  ContentAssistant::main->GetEffect("StoneCrush", object().position());
  co_await Until([this] { return !chip().IsPlaying("Destroying"); });
}

void SugarChip::OnCreate() {
  ++*live_count;
  chip().destroyable = false;
  AudioAssistant::Shot("SugarCreate");
}

void SugarChip::OnEnable() { EventsMngr::SendSpecifiedChipInField("SugarChip", true); }

void SugarChip::OnDisable() { EventsMngr::SendSpecifiedChipInField("SugarChip", false); }

void SugarChip::OnUpdate() {
  Chip& sugar = chip();
  // A branch would take the hit in its place, and the piece be counted again in every step.
  if (sugar.destroying || !sugar.slot || !sugar.slot->sugarDropSlot || sugar.slot->block) return;
  if (!sugar.AtCellCenter() || !SessionAssistant::main->CanIWait()) return;
  // Opens what OnCreate closed, just before the one crushing that sugar is meant to have.
  sugar.destroyable = true;
  ++SessionAssistant::main->targetSugarDropsCount;
  sugar.DestroyChip();
}

// It pops out of the board towards the player and drops off the screen.
Routine SugarChip::Destroying() {
  chip().SetBusy(true);
  AudioAssistant::Shot("SugarCrush");
  co_await Seconds(kSugarUnlinkDelaySeconds);
  chip().SetBusy(false);
  chip().ParentRemove();

  Object& piece = object();
  piece.layer = GameCamera::kOverlayLayer;
  // Takes over any push from a blast and clears it on the piece, so that this loop alone applies
  // it.
  Vec3 kick = std::exchange(chip().impulse, Vec3(0));
  kick.x += Random::Range(-3.0F, 3.0F);
  kick.y += Random::Range(1.0F, 5.0F);
  const float degreesPerSecond = Random::Range(-30.0F, 30.0F);
  const float growthPerSecond = Random::Range(0.2F, 0.8F);
  float fall = 0;
  // Only the height ends the loop. With no push from a blast, the strongest upward kick of 5 is
  // overcome after 5 / 20 = 0.25 seconds, so the piece does come down.
  while (piece.position().y > kBelowTheScreen) {
    const float dt = Time::Delta();
    fall = std::min(fall + kSugarAcceleration * dt, kSugarMaxSpeed);
    // Scaling by the piece's growing size makes it move faster as it seems to come nearer.
    piece.SetPosition(piece.position() + (kick - Vec3(0, fall, 0)) * dt * piece.localScale.x);
    piece.localRotation += degreesPerSecond * dt;
    piece.localScale += growthPerSecond * dt;
    co_await NextStep();
  }
}

}  // namespace lollimar
