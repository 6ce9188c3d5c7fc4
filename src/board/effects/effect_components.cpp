/*
 * Times and sorts visual effects. Particles are removed by a routine that waits until they are
 * spent, while the animator is moved by hand, sampled each update from a clock kept here.
 */
#include "board/effects/effect_components.h"

#include "engine/animation/animator.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/graphics/lines.h"
#include "engine/graphics/particles.h"
#include "engine/ui/graphics.h"

namespace lollimar {

void ParticleEffect::OnStart() {
  ps = object().Require<ParticleSystem>();
  ps->SetSorting(sortingLayer, sortingOrder);
  if (killAfterLifetime) StartRoutine(Kill());
  if (object().parent() == nullptr)
    object().SetParent(Scene::Current().FindObject(kSlotsFolderName));
}

Routine ParticleEffect::Kill() {
  // A particle emitted at the very end can still live for the longest lifetime, so both are added:
  // 2 s and 0.5 s give 2.5 s.
  co_await Seconds(ps->duration + ps->lifetime.max);
  object().Destroy();
}

void SetSortingLayer::Refresh() {
  const auto sort = [this](Graphic& graphic) {
    graphic.SetSorting(sortingLayerName, sortingOrder);
  };
  switch (type) {
    case SortingLayerType::Mesh: return sort(object().Require<Text>());
    case SortingLayerType::Particle: return sort(object().Require<ParticleSystem>());
    case SortingLayerType::Trail: return sort(object().Require<TrailRenderer>());
  }
}

void PingPongAnimator::OnCreate() {
  anim = object().Require<Animator>();
  // Starting the clock at the end of `pong` leaves the component at rest in that clip's final
  // pose, so the first Hit is accepted and turns to `ping`.
  time_ = anim->Length(pong);
  anim->Sample(pong, time_);
}

bool PingPongAnimator::Running() const { return time_ < anim->Length(CurrentClip()); }

void PingPongAnimator::OnUpdate() {
  if (!Running()) return anim->Stop();
  time_ += Time::UnscaledDelta();
  anim->Sample(CurrentClip(), time_);
}

void PingPongAnimator::Hit() {
  if (Running()) return;
  to = to == Direction::Pong ? Direction::Ping : Direction::Pong;
  time_ = 0;
}

void PingPongAnimator::OnCall(std::string_view method, const std::string& /*argument*/) {
  if (method == "Hit") Hit();
}

}  // namespace lollimar
