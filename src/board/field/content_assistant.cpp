/*
 * Instantiates templates by name through the current scene and passes a null result on unchanged.
 */
#include "board/field/content_assistant.h"

#include "board/field/slot.h"
#include "engine/core/scene.h"

namespace lollimar {

Object* ContentAssistant::GetItem(std::string_view name, Vec3 position, float rotation) const {
  Object* item = Scene::Current().InstantiateTemplate(name, nullptr, position);
  // The angle is added to the rotation the template brings, so the default of 0 keeps that
  // rotation.
  if (item != nullptr) item->localRotation += rotation;
  return item;
}

Object* ContentAssistant::GetItemUnder(std::string_view name, Object& parent) const {
  return Scene::Current().InstantiateTemplate(name, &parent);
}

Object* ContentAssistant::GetEffect(std::string_view name, Vec3 position) const {
  Object* effect = GetItem(name, position);
  if (effect != nullptr) effect->SetParent(Slot::folder);
  return effect;
}

}  // namespace lollimar
