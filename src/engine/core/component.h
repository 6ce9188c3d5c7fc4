// A piece of behaviour on an object. The scene calls its steps:
//
//   OnCreate, OnEnable, OnStart, OnUpdate and OnLateUpdate every step, OnDisable, OnDestroy
//
// Creation and start happen once, whether or not the object is shown. Enable, update and disable
// follow `enabled` and the object's visibility.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/routine.h"

namespace lollimar {

class Object;

class Component : public Tracked {
 public:
  Object& object() const { return *object_; }

  bool enabled() const { return enabled_; }
  // Switching a component off stops its updates but not its routines.
  void SetEnabled(bool enabled);
  // Enabled, on an object that is active in the scene.
  bool live() const { return live_; }

  // The object must be active in the scene.
  RunningRoutine StartRoutine(Routine routine);
  void StopAllRoutines();

 protected:
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnStart() {}
  // A component that does not override these drops out of the scene's lists at the first call.
  virtual void OnUpdate() { updates_ = false; }
  virtual void OnLateUpdate() { lateUpdates_ = false; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  // These three reach every component whose object is active in the scene.
  virtual void OnFocus(bool /*focused*/) {}
  virtual void OnPause(bool /*paused*/) {}
  virtual void OnQuit() {}

  // A call by name, from Object::Call or a clip's event. Ignore the names you do not know.
  virtual void OnCall(std::string_view /*method*/, const std::string& /*argument*/) {}

 private:
  friend class Object;
  friend class Scene;

  // Runs the enable or disable step if `live` has changed.
  void SyncLive();

  Object* object_ = nullptr;
  std::vector<RunningRoutine> routines_;
  bool enabled_ = true;
  bool created_ = false;
  bool live_ = false;
  bool ended_ = false;
  bool updates_ = true;
  bool lateUpdates_ = true;
};

}  // namespace lollimar
