/*
 * Looks the name up once, in the constructor, so that drawing code only has to test for an empty
 * sprite.
 */
#include "engine/graphics/sprite.h"

#include "engine/core/log.h"
#include "engine/core/services.h"

namespace lollimar {

Sprite::Sprite(const std::string& name) {
  if (name.empty()) return;
  picture_ = Use<platform::Pictures>().Find(name);
  if (!picture_) Log::Error("There is no picture named '{}'", name);
}

}  // namespace lollimar
