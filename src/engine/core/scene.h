// The running game: the object tree and the step that drives it. One scene exists at a time.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"

namespace lollimar {

class Input;
class Scheduler;
class Services;

// Fills in a new object: its components, its children and their fields.
using ObjectBuilder = std::function<void(Object&)>;

class Scene {
 public:
  Scene(Services& services, std::uint64_t seed);
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  // Destroys every object, then resets all SceneState.
  ~Scene();

  static Scene& Current();

  // Runs `build`, then creates, enables and starts what it added, each in the order of adding.
  void Load(const std::function<void()>& build);

  // Services deliver, input is read, components update, routines resume, components late-update,
  // and what was destroyed goes.
  void Step();

  // Ends the run once the current step is over; every component's quit step runs then.
  void RequestQuit() { quitRequested_ = true; }
  bool finished() const { return finished_; }
  // The quit steps and a last save of the preferences. Does nothing the second time.
  void Quit();

  // An empty object at the top of the scene.
  Object& NewObject(std::string name);
  // Builds an object; its components are created and enabled before this returns.
  Object& Instantiate(std::string name, const ObjectBuilder& build, Object* parent = nullptr);

  // Names are unique: a second template of a name already taken throws.
  void AddTemplate(std::string name, ObjectBuilder build);
  bool HasTemplate(std::string_view name) const;
  std::vector<std::string> TemplateNames() const;
  // An instance named after the template; null when there is no such template.
  Object* InstantiateTemplate(std::string_view name, Object* parent = nullptr,
                              Vec3 localPosition = {0, 0, 0});

  // Back to front. "Default" must be among them.
  void SetSortingLayers(std::vector<std::string> names);
  int SortingLayerIndex(std::string_view name) const;

  // These search the whole tree: keep them out of code that runs every step.
  Object* FindObject(std::string_view name) const;  // among the active objects
  template <class T>
  std::vector<T*> FindAll(Object::Among among = Object::Among::Active) const {
    return root_->GetAll<T>(among);
  }
  template <class T>
  T* FindFirst(Object::Among among = Object::Among::Active) const {
    const std::vector<T*> all = FindAll<T>(among);
    return all.empty() ? nullptr : all.front();
  }

  const Object& root() const { return *root_; }
  Services& services() const { return services_; }
  Input& input() const;
  Scheduler& scheduler() const;

 private:
  friend class Object;
  struct State;

  void Adopt(Component& component);
  void Build(const std::function<void()>& build);
  void Create(const std::vector<Handle<Component>>& components);
  void StartPending();
  void ReadInput();
  void Update(std::vector<Handle<Component>>& components, void (Component::*step)(),
              bool Component::*wanted);
  void Broadcast(const std::function<void(Component&)>& step);
  void Doom(Object& object);
  void RemoveDoomed();
  void Remove(Object& object);

  Services& services_;
  std::unique_ptr<State> state_;
  std::unique_ptr<Object> root_;
  bool quitRequested_ = false;
  bool finished_ = false;
};

// The `main` accessor of a manager that may be asked for before its creation step has run: it
// searches the scene on first use. Reads like a Handle.
template <class T>
class LazyHandle {
 public:
  T* get() {
    if (!found_) found_ = Scene::Current().FindFirst<T>(Object::Among::All);
    return found_;
  }
  operator T*() { return get(); }
  T* operator->() { return Handle<T>(get()).operator->(); }

  // For the creation step: takes the place if it is free, else destroys the duplicate's object.
  bool Claim(T& component) {
    if (!found_) found_ = component;
    if (found_ != &component) component.object().Destroy();
    return found_ == &component;
  }
  // What is stored, without a search.
  T* stored() const { return found_; }

 private:
  Handle<T> found_;
};

}  // namespace lollimar
