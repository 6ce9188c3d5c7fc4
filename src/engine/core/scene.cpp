/*
 * Takes components through their life and runs the game step by step. Adopt queues a new component
 * until the outermost build ends; Create then runs its creation step, and StartPending starts it
 * and enters it in the update lists. Destroyed objects wait in a queue until RemoveDoomed, so
 * plain pointers taken during a step stay usable until then. The queues themselves hold Handles,
 * which read as null once their target is gone.
 */
#include "engine/core/scene.h"

#include <map>
#include <optional>
#include <stdexcept>

#include "engine/core/guard.h"
#include "engine/core/input.h"
#include "engine/core/random.h"
#include "engine/core/scene_static.h"
#include "engine/core/scheduler.h"
#include "engine/core/services.h"
#include "engine/core/time.h"
#include "engine/core/waking.h"
#include "engine/graphics/frame.h"
#include "engine/services/preferences.h"

namespace lollimar {
namespace {

Scene* current = nullptr;

// Depth first, so a match deep under an early child wins over a later sibling. An inactive child
// hides all below it.
Object* FindActive(const Object& under, std::string_view name) {
  for (Object* child : under.children()) {
    if (!child->activeSelf()) continue;
    if (child->name == name) return child;
    if (Object* found = FindActive(*child, name)) return found;
  }
  return nullptr;
}

void CollectTree(Object& object, std::vector<Object*>& into) {
  into.push_back(&object);
  for (Object* child : object.children()) CollectTree(*child, into);
}

}  // namespace

struct Scene::State {
  using Components = std::vector<Handle<Component>>;

  Scheduler scheduler;
  Input input;
  std::optional<platform::InputEvent> heldOverEvent;
  std::map<std::string, ObjectBuilder, std::less<>> templates;
  std::vector<std::string> sortingLayers{"Default"};

  int buildDepth = 0;
  Components toCreate;
  Components toStart;
  Components started;  // in order; the next two hold the live ones among them
  Components updating;
  Components lateUpdating;
  std::vector<Handle<Object>> doomed;
};

Services& CurrentServices() { return Scene::Current().services(); }

Scene::Scene(Services& services, std::uint64_t seed)
    : services_(services), state_(std::make_unique<State>()), root_(new Object("", nullptr)) {
  if (current != nullptr) throw std::logic_error("Only one scene can exist at a time");
  current = this;
  Time::state = Time::kStart;
  Random::Shared() = RandomSequence(seed);
}

// Removes top objects until none is left, so those added by a destroy step go too. The current
// scene is cleared last, because destroy steps may still ask for it.
Scene::~Scene() {
  while (!root_->children_.empty()) Remove(*root_->children_.back());
  state_.reset();
  SceneState::ResetAll();
  current = nullptr;
}

Scene& Scene::Current() {
  if (current == nullptr) throw std::logic_error("No scene is running");
  return *current;
}

Input& Scene::input() const { return state_->input; }

Scheduler& Scene::scheduler() const { return state_->scheduler; }

void Scene::Load(const std::function<void()>& build) {
  Build(build);
  StartPending();
  RemoveDoomed();
  Prefs().Flush();
}

void Scene::Step() {
  if (finished_) return;
  Time::State& time = Time::state;
  ++time.step;
  // Fixed for the whole step: a scale changed by a component counts from the next one. At 0.5
  // scaled time gains half a step, at 0 nothing.
  time.stepScale = time.scale;
  time.scaledSeconds += static_cast<double>(time.scale) / kStepsPerSecond;

  FitCanvases();
  services_.Poll();
  ReadInput();
  StartPending();
  Update(state_->updating, &Component::OnUpdate, &Component::updates_);
  state_->scheduler.ResumeDue();
  // What updates and routines have just added starts here, so it can late-update in this step
  // although its first update comes in the next.
  StartPending();
  Update(state_->lateUpdating, &Component::OnLateUpdate, &Component::lateUpdates_);
  RemoveDoomed();

  Prefs().Flush();
  if (quitRequested_) Quit();
}

void Scene::Quit() {
  if (std::exchange(finished_, true)) return;
  Broadcast([](Component& component) { component.OnQuit(); });
  Prefs().Save();
  Prefs().Flush();
}

void Scene::ReadInput() {
  using namespace platform;
  Input& input = state_->input;
  auto& source = services_.Get<InputSource>();
  input.BeginStep();
  // The held-over event is older than what the source still has, so it goes first. Without the
  // reset the loop would handle one event forever.
  for (auto event = std::exchange(state_->heldOverEvent, {}); event || (event = source.Next());
       event.reset()) {
    if (const auto* pointer = std::get_if<PointerEvent>(&*event)) {
      if (input.Apply(*pointer)) continue;
      // Reading stops at a pointer event that Apply turns down. It opens the next step, and later
      // events stay in the source, so the order holds.
      state_->heldOverEvent = event;
      break;
    }
    if (const auto* wheel = std::get_if<WheelEvent>(&*event)) {
      input.wheel_ += wheel->notches;
    } else if (const auto* key = std::get_if<KeyEvent>(&*event)) {
      input.keys_.push_back(*key);
    } else if (const auto* focus = std::get_if<FocusEvent>(&*event)) {
      Broadcast([focus](Component& component) { component.OnFocus(focus->focused); });
    } else if (const auto* suspend = std::get_if<SuspendEvent>(&*event)) {
      Broadcast([suspend](Component& component) { component.OnPause(suspend->suspended); });
    } else {
      RequestQuit();
    }
  }
  input.DispatchToWidgets();
}

Object& Scene::NewObject(std::string name) { return root_->AddChild(std::move(name)); }

Object& Scene::Instantiate(std::string name, const ObjectBuilder& build, Object* parent) {
  Object& object = (parent != nullptr ? parent : root_.get())->AddChild(std::move(name));
  Build([&] { build(object); });
  return object;
}

void Scene::AddTemplate(std::string name, ObjectBuilder build) {
  // A second template of one name would silently take the place of the first.
  if (state_->templates.contains(name)) throw std::logic_error("Two templates are named " + name);
  state_->templates.emplace(std::move(name), std::move(build));
}

bool Scene::HasTemplate(std::string_view name) const { return state_->templates.contains(name); }

std::vector<std::string> Scene::TemplateNames() const {
  std::vector<std::string> names;
  names.reserve(state_->templates.size());
  for (const auto& [name, build] : state_->templates) names.push_back(name);
  return names;
}

Object* Scene::InstantiateTemplate(std::string_view name, Object* parent, Vec3 localPosition) {
  const auto found = state_->templates.find(name);
  if (found == state_->templates.end()) return nullptr;
  // The position is set before the builder runs, so the builder can read or replace it.
  const auto build = [&](Object& object) {
    object.localPosition = localPosition;
    found->second(object);
  };
  return &Instantiate(found->first, build, parent);
}

void Scene::SetSortingLayers(std::vector<std::string> names) {
  state_->sortingLayers = std::move(names);
}

int Scene::SortingLayerIndex(std::string_view name) const {
  const std::vector<std::string>& layers = state_->sortingLayers;
  const auto found = std::find(layers.begin(), layers.end(), name);
  if (found == layers.end()) throw std::logic_error("Unknown sorting layer " + std::string(name));
  return static_cast<int>(found - layers.begin());
}

Object* Scene::FindObject(std::string_view name) const { return FindActive(*root_, name); }

void Scene::Adopt(Component& component) {
  state_->toCreate.emplace_back(component);
  // The queue is emptied before Create walks it, because a creation step may add components and so
  // come back here.
  if (state_->buildDepth == 0) Create(std::exchange(state_->toCreate, {}));
}

// A build inside a build joins it: nothing is created until the outermost one is done.
void Scene::Build(const std::function<void()>& build) {
  ++state_->buildDepth;
  try {
    build();
  } catch (...) {
    // Components of a failed outermost build never get their creation step, and Remove then skips
    // their destroy step as well.
    if (--state_->buildDepth == 0) state_->toCreate.clear();
    throw;
  }
  if (--state_->buildDepth == 0) Create(std::exchange(state_->toCreate, {}));
}

// Two passes, so that all creation steps of a batch have run before SyncLive is called on its
// first component. A component added by a creation step goes through its own Create inside that
// call, and therefore starts before the one that added it.
void Scene::Create(const std::vector<Handle<Component>>& components) {
  for (Component* component : components) {
    RunGuarded(*component, [component] { component->OnCreate(); });
    component->created_ = true;
  }
  for (Component* component : components) component->SyncLive();
  state_->toStart.insert(state_->toStart.end(), components.begin(), components.end());
}

// Loops because a start step may add more. It does not ask whether a component is live, so those
// on hidden objects start too.
void Scene::StartPending() {
  while (!state_->toStart.empty()) {
    for (Component* component : std::exchange(state_->toStart, {})) {
      if (component == nullptr) continue;
      RunGuarded(*component, [component] { component->OnStart(); });
      state_->started.emplace_back(component);
      state_->updating.emplace_back(component);
      state_->lateUpdating.emplace_back(component);
    }
  }
}

void Scene::Update(std::vector<Handle<Component>>& components, void (Component::*step)(),
                   bool Component::*wanted) {
  // Hidden components were dropped from the lists, so a wake restores both from `started`, in
  // starting order: with B hidden, A B C becomes A C, and A B C again once B is shown. The flag is
  // used up here, which is why both lists are reset together.
  if (std::exchange(*detail::componentWoke, false)) {
    std::erase_if(state_->started, [](const Component* each) {
      return each == nullptr || (!each->updates_ && !each->lateUpdates_);
    });
    state_->updating = state_->lateUpdating = state_->started;
  }

  // Drops the dead, the hidden and the idle as it goes. Nothing adds to the list meanwhile.
  auto kept = components.begin();
  for (const Handle<Component>& handle : components) {
    Component* component = handle;
    // Tested just before each call, so a component hidden by an earlier one in this same pass is
    // skipped.
    if (component == nullptr || !component->live_ || !(component->*wanted)) continue;
    RunGuarded(*component, [&] { (component->*step)(); });
    *kept++ = handle;
  }
  components.erase(kept, components.end());
}

// Reaches components on active objects only. They are collected first, so a step may change the
// tree.
void Scene::Broadcast(const std::function<void(Component&)>& step) {
  for (Component* component : FindAll<Component>()) {
    RunGuarded(*component, [&] { step(*component); });
  }
}

void Scene::Doom(Object& object) { state_->doomed.emplace_back(object); }

void Scene::RemoveDoomed() {
  while (!state_->doomed.empty()) {
    for (const Handle<Object>& object : std::exchange(state_->doomed, {})) {
      // Null when the object already went with a doomed ancestor.
      if (object) Remove(*object);
    }
  }
}

void Scene::Remove(Object& object) {
  // A destroy step may add to the tree that is going, so look until nothing in it is left to end.
  std::vector<Component*> ending;
  do {
    ending.clear();
    object.VisitComponents(Object::Among::All, [&ending](Component& component) {
      if (!std::exchange(component.ended_, true)) ending.push_back(&component);
    });
    for (Component* component : ending) {
      component->StopAllRoutines();
      component->SyncLive();
      // The destroy step is the counterpart of the creation step and runs only after it.
      if (component->created_) RunGuarded(*component, [component] { component->OnDestroy(); });
    }
  } while (!ending.empty());

  std::vector<Object*> tree;
  CollectTree(object, tree);
  // The whole tree expires before any of it is freed, so that Handles to its parts read as null
  // while destructors run.
  for (Object* each : tree) {
    each->Expire();
    for (const auto& component : each->components_) component->Expire();
  }
  // ~Object does not unlink itself; left in the list, the object would be deleted again with its
  // parent.
  std::erase(object.parent_->children_, &object);
  delete &object;
}

}  // namespace lollimar
