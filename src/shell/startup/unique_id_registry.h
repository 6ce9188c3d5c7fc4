// Remembers which instance first claimed each text id.
#pragma once

#include <map>
#include <string>

#include "engine/core/scene_static.h"

namespace lollimar {

class UniqueIdRegistry {
 public:
  static inline SceneStatic<std::map<std::string, int>> Mapping;

  // An id that is taken keeps its value.
  static void Register(const std::string& id, int value) { Mapping->emplace(id, value); }
  static void Deregister(const std::string& id) { Mapping->erase(id); }
  // Whether another value holds the id.
  static bool AlreadyExist(const std::string& id, int value) {
    return Mapping->contains(id) && Mapping->at(id) != value;
  }
  // -1 for an id that nobody holds.
  static int GetInstanceId(const std::string& id) {
    return Mapping->contains(id) ? Mapping->at(id) : -1;
  }
};

}  // namespace lollimar
