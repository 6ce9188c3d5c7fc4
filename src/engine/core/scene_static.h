// Static state that lasts for one scene, so that one process can play many independent games.
// The game keeps no other mutable statics (a static Handle is fine: it empties with its target).
#pragma once

#include <utility>

namespace lollimar {

class SceneState {
 public:
  SceneState(const SceneState&) = delete;
  SceneState& operator=(const SceneState&) = delete;

  // Called by the scene as it ends.
  static void ResetAll();

 protected:
  SceneState();
  ~SceneState();

 private:
  virtual void Reset() = 0;
};

//   static inline SceneStatic<int> uiAnimation;      ++*uiAnimation;
//   static inline SceneStatic<std::map<...>> all;    all->clear();
template <class T>
class SceneStatic final : private SceneState {
 public:
  SceneStatic() = default;
  explicit SceneStatic(T initial) : initial_(initial), value_(std::move(initial)) {}

  SceneStatic& operator=(T value) {
    value_ = std::move(value);
    return *this;
  }
  operator T&() { return value_; }
  T& operator*() { return value_; }
  T* operator->() { return &value_; }

 private:
  void Reset() override { value_ = initial_; }

  T initial_{};
  T value_{};
};

}  // namespace lollimar
