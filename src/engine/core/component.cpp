/*
 * Keeps a component's live state in step with its switches and its object, and owns the routines
 * it starts. Changes go through SyncLive, which calls OnEnable or OnDisable only when the combined
 * state flips.
 */
#include "engine/core/component.h"

#include "engine/core/guard.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/scheduler.h"
#include "engine/core/waking.h"

namespace lollimar {

void Component::SetEnabled(bool enabled) {
  if (enabled && !enabled_) detail::componentWoke = true;
  enabled_ = enabled;
  SyncLive();
}

RunningRoutine Component::StartRoutine(Routine routine) {
  if (ended_) return {};
  if (!object_->activeInScene()) {
    Log::Error("A routine cannot start on the inactive object '{}'", object_->name);
    return {};
  }
  // Finished routines are dropped here, so the list does not grow with each start.
  std::erase_if(routines_, [](const RunningRoutine& each) { return !each.running(); });
  return Scene::Current().scheduler().Start(std::move(routine), typeid(*this), routines_);
}

void Component::StopAllRoutines() {
  // The list is emptied first, so routines_ may change during a stop without disturbing this loop.
  for (RunningRoutine& routine : std::exchange(routines_, {})) routine.Stop();
}

void Component::SyncLive() {
  const bool live = created_ && !ended_ && enabled_ && object_->activeInScene();
  if (live == live_) return;
  // Stored before the step runs, so a nested call from inside it finds the state settled and does
  // not run the step twice.
  live_ = live;
  RunGuarded(*this, [this] { live_ ? OnEnable() : OnDisable(); });
}

}  // namespace lollimar
