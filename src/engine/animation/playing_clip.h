// Plays a clip on an object's Animator and waits until it has ended or been cut short.
#pragma once

#include "engine/animation/animator.h"
#include "engine/core/object.h"

namespace lollimar {

inline Routine PlayingClip(Handle<Object> object, const char* clip) {
  const Handle<Animator> animator = object->Require<Animator>();
  animator->Play(clip);
  while (animator && animator->IsPlaying(clip)) co_await NextStep();
}

}  // namespace lollimar
