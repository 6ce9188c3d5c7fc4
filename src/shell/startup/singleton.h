// Two ways for a component to say how it lives: as the only one of its type, and for the whole run.
#pragma once

#include <fmt/core.h>

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/scene_static.h"

namespace lollimar {

// Marks an object that must outlive a reload of the scene. The game has one scene and never
// reloads it, so the mark asks nothing of the engine.
class PersistAcrossScenes : public Component {};

// T derives from this, has a `kTypeName`, and calls InitializeSingleton in its creation step.
template <class T>
class Singleton : public Component {
 public:
  // Null for good once the instance has been destroyed or the game is quitting.
  static T* Instance() {
    if (applicationIsQuitting) return nullptr;
    if (_instance) return _instance;

    const std::vector<T*> found = Scene::Current().FindAll<T>(Object::Among::All);
    if (found.empty()) {
      throw std::logic_error(
          fmt::format("At lease one Instance of {0} must be present in the scene!", T::kTypeName));
    }
    if (found.size() > 1) Log::Error("There is more than one instance of {0}!", T::kTypeName);
    _instance = found.front();
    if (!*_initialized) {
      throw std::logic_error(fmt::format("{0} Singleton not initialized!", T::kTypeName));
    }
    return _instance;
  }
  static bool HasInstance() { return _instance != nullptr; }
  static bool IsDestroyed() { return !HasInstance(); }

 protected:
  static void InitializeSingleton(T* instance) {
    _instance = instance;
    _initialized = true;
  }

  void OnCreate() override = 0;
  void OnDestroy() override { Retire(); }
  void OnQuit() override { Retire(); }

 private:
  static void Retire() {
    _instance = nullptr;
    applicationIsQuitting = true;
  }

  static inline Handle<T> _instance;
  static inline SceneStatic<bool> _initialized;
  static inline SceneStatic<bool> applicationIsQuitting;
};

}  // namespace lollimar
