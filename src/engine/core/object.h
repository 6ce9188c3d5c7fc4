// A node of the scene's tree: a name, a transform, components and children, all of which it owns.
//
// The plane has y running up. z takes no part in drawing; sorting layers decide what is on top.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace lollimar {

class Graphic;
class Rect;

class Object final : public Tracked {
 public:
  ~Object() override;

  std::string name;
  std::string tag;
  // The camera layer of this object and all below it; empty means the parent's.
  std::string layer;

  // On an object with a Rect, localPosition is an offset from the anchored place.
  Vec3 localPosition{0, 0, 0};
  Vec3 localScale{1, 1, 1};
  float localRotation = 0;  // degrees, counter-clockwise
  float opacity = 1;        // fades everything below too

  // World units under a camera, screen pixels under a canvas.
  Vec3 position() const;
  void SetPosition(Vec3 position);
  Affine LocalTransform() const;
  Affine WorldTransform() const;

  bool activeSelf() const { return activeSelf_; }
  bool activeInScene() const { return activeInScene_; }
  void SetActive(bool active);

  // Null for an object at the top of the scene.
  Object* parent() const;
  const std::vector<Object*>& children() const { return children_; }
  int SiblingIndex() const;
  enum class Keep { WorldPosition, LocalPosition };
  // The object becomes the last child. Scale and rotation keep their local values.
  void SetParent(Object* parent, Keep keep = Keep::WorldPosition);
  Object& AddChild(std::string childName);
  // A descendant by path ("Top/Score"), active or not; the empty path is this object.
  Object* Find(std::string_view path);

  // Takes effect at the end of the step, for the object and all below it.
  void Destroy();
  bool doomed() const { return doomed_; }

  // While the scene or a template is being built, the creation step waits until that is done, so
  // that fields can be set first. At any other time it runs inside this call.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    Attach(std::move(component));
    return added;
  }

  // The first component that is a T, which may be an interface; null when there is none.
  template <class T>
  T* Get() const {
    for (const auto& component : components_) {
      if (auto* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }
  // The same, but throws when there is none.
  template <class T>
  T& Require() const {
    T* found = Get<T>();
    if (found == nullptr) ThrowMissingComponent();
    return *found;
  }
  // Looks at this object, then upwards.
  template <class T>
  T* GetInParents() const {
    for (const Object* at = this; at != nullptr; at = at->parent_) {
      if (T* found = at->Get<T>()) return found;
    }
    return nullptr;
  }
  enum class Among { Active, All };
  // Every T on this object and below it, in tree order.
  template <class T>
  std::vector<T*> GetAll(Among among = Among::Active) const {
    std::vector<T*> all;
    VisitComponents(among, [&all](Component& component) {
      if (auto* found = dynamic_cast<T*>(&component)) all.push_back(found);
    });
    return all;
  }

  // Offers the call to each of the object's components (Component::OnCall).
  void Call(std::string_view method, const std::string& argument = {});

  Rect* rect() const { return rect_; }
  const std::vector<Graphic*>& graphics() const { return graphics_; }

 private:
  friend class Scene;
  Object(std::string objectName, Object* parent);

  void Attach(std::unique_ptr<Component> component);
  void VisitComponents(Among among, const std::function<void(Component&)>& visit) const;
  void RefreshActive();
  void MarkActive(std::vector<Component*>& changed);
  Vec2 LocalOrigin() const;
  [[noreturn]] void ThrowMissingComponent() const;

  Object* parent_;
  std::vector<Object*> children_;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<Graphic*> graphics_;
  Rect* rect_ = nullptr;
  bool activeSelf_ = true;
  bool activeInScene_ = true;
  bool doomed_ = false;
};

}  // namespace lollimar
