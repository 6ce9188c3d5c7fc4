/*
 * Keeps a tree of owned objects. Places are worked out on demand by walking up the parents, while
 * the active state is cached in each object and pushed down by RefreshActive when it changes. The
 * topmost object is hidden: parent() answers null for its children, but their parent_ still points
 * to it, and the private walks rely on that. Attaching and destroying go through Scene::Current(),
 * so both need a running scene.
 */
#include "engine/core/object.h"

#include <stdexcept>

#include "engine/core/guard.h"
#include "engine/core/scene.h"
#include "engine/core/waking.h"
#include "engine/graphics/graphic.h"
#include "engine/ui/rect.h"

namespace lollimar {

Object::Object(std::string objectName, Object* parent)
    : name(std::move(objectName)),
      parent_(parent),
      activeInScene_(parent == nullptr || parent->activeInScene_) {}

Object::~Object() {
  for (Object* child : children_) delete child;
}

Vec2 Object::LocalOrigin() const {
  const Vec2 offset(localPosition);
  return rect_ != nullptr ? rect_->Origin() + offset : offset;
}

Affine Object::LocalTransform() const {
  const Vec2 x = localRotation == 0 ? Vec2(1, 0) : Direction(localRotation);
  // The y axis is the x axis turned a quarter counter-clockwise, then each is scaled: at 90
  // degrees with scale (2, 3) the axes are (0, 2) and (-3, 0).
  return {x * localScale.x, Vec2(-x.y, x.x) * localScale.y, LocalOrigin()};
}

Affine Object::WorldTransform() const {
  const Object* above = parent();
  return above != nullptr ? above->WorldTransform() * LocalTransform() : LocalTransform();
}

Vec3 Object::position() const {
  Vec3 result(LocalOrigin(), localPosition.z);
  for (const Object* above = parent(); above != nullptr; above = above->parent()) {
    result = {above->LocalTransform().Point(result), result.z + above->localPosition.z};
  }
  return result;
}

void Object::SetPosition(Vec3 position) {
  if (const Object* above = parent()) {
    // Under a chain squashed to zero scale InversePoint gives (0, 0). z is summed along the chain,
    // unscaled, so subtracting undoes it.
    position = {above->WorldTransform().InversePoint(position), position.z - above->position().z};
  }
  localPosition = rect_ != nullptr ? position - Vec3(rect_->Origin(), 0) : position;
}

void Object::SetActive(bool active) {
  if (active == activeSelf_) return;
  activeSelf_ = active;
  RefreshActive();
}

// Flags first, steps after, so that every step sees the tree as it now is.
void Object::RefreshActive() {
  std::vector<Component*> changed;
  MarkActive(changed);
  for (Component* component : changed) {
    if (!component->object().activeInScene_) component->StopAllRoutines();
    component->SyncLive();
  }
}

void Object::MarkActive(std::vector<Component*>& changed) {
  const bool active = activeSelf_ && parent_->activeInScene_;
  // The objects below depend on this flag alone, so an unchanged one ends the walk: switching an
  // object on under an inactive parent collects nothing.
  if (active == activeInScene_) return;
  activeInScene_ = active;
  // Makes Scene::Update rebuild its lists, from which hidden components were dropped.
  if (active) detail::componentWoke = true;
  for (const auto& component : components_) changed.push_back(component.get());
  for (Object* child : children_) child->MarkActive(changed);
}

Object* Object::parent() const {
  const bool atTop = parent_ == nullptr || parent_->parent_ == nullptr;
  return atTop ? nullptr : parent_;
}

int Object::SiblingIndex() const {
  const std::vector<Object*>& siblings = parent_->children_;
  return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Object::SetParent(Object* parent, Keep keep) {
  if (parent == nullptr) parent = Scene::Current().root_.get();
  // Checked before anything changes, so a refused move leaves the tree as it was.
  for (const Object* above = parent; above != nullptr; above = above->parent_) {
    if (above == this) throw std::logic_error("'" + name + "' cannot be put inside itself");
  }
  const Vec3 before = position();
  // Under the same parent the object only becomes the last child, and its local position is not
  // recomputed.
  const bool moves = parent != parent_;
  std::erase(parent_->children_, this);
  parent_ = parent;
  parent->children_.push_back(this);
  if (moves && keep == Keep::WorldPosition) SetPosition(before);
  RefreshActive();
}

Object& Object::AddChild(std::string childName) {
  return *children_.emplace_back(new Object(std::move(childName), this));
}

Object* Object::Find(std::string_view path) {
  if (path.empty()) return this;
  const std::size_t slash = path.find('/');
  for (Object* child : children_) {
    // The first child of that name decides: for "Top/Score" a second "Top" is not tried when the
    // first lacks "Score".
    if (child->name != path.substr(0, slash)) continue;
    return slash == std::string_view::npos ? child : child->Find(path.substr(slash + 1));
  }
  return nullptr;
}

void Object::Destroy() {
  if (std::exchange(doomed_, true)) return;
  Scene::Current().Doom(*this);
}

void Object::Call(std::string_view method, const std::string& argument) {
  // The count is fixed beforehand, so components added by a call are not offered it; indexing
  // still works if the vector grows.
  for (std::size_t i = 0, count = components_.size(); i < count; ++i) {
    Component& component = *components_[i];
    RunGuarded(component, [&] { component.OnCall(method, argument); });
  }
}

void Object::Attach(std::unique_ptr<Component> component) {
  Component& added = *components_.emplace_back(std::move(component));
  added.object_ = this;
  if (auto* graphic = dynamic_cast<Graphic*>(&added)) {
    graphics_.push_back(graphic);
  } else if (auto* rect = dynamic_cast<Rect*>(&added)) {
    rect_ = rect;
  }
  // Comes last, because outside a build it runs the creation step at once, which may use object_
  // and rect().
  Scene::Current().Adopt(added);
}

void Object::VisitComponents(Among among, const std::function<void(Component&)>& visit) const {
  if (among == Among::Active && !activeInScene_) return;
  for (const auto& component : components_) visit(*component);
  for (const Object* child : children_) child->VisitComponents(among, visit);
}

void Object::ThrowMissingComponent() const {
  throw std::logic_error("'" + name + "' lacks a component that it needs");
}

}  // namespace lollimar
