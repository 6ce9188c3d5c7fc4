// Makes objects from the scene's named templates (Scene::AddTemplate). Every one of these gives
// null for a name that has no template.
#pragma once

#include <string_view>

#include "engine/core/object.h"

namespace lollimar {

class ContentAssistant : public Component {
 public:
  static inline Handle<ContentAssistant> main;

  // An instance with no parent, at a world position.
  Object* GetItem(std::string_view name, Vec3 position = {0, 0, 0}, float rotation = 0) const;
  template <class T>
  T* GetItem(std::string_view name) const {
    Object* item = GetItem(name);
    return item != nullptr ? item->Get<T>() : nullptr;
  }

  // An instance at the origin of its parent.
  Object* GetItemUnder(std::string_view name, Object& parent) const;
  // An instance at a world position that belongs to the board and goes with it.
  Object* GetEffect(std::string_view name, Vec3 position) const;

 private:
  void OnCreate() override {
    if (!main) main = this;
  }
};

}  // namespace lollimar
