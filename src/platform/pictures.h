// Pictures: the art that ships with the game, and those made at run time (avatars, screenshots).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry.h"
#include "platform/service.h"

namespace lollimar::platform {

struct Picture {
  std::string name;  // "ui/star"; empty for a picture made at run time
  Vec2 size{0, 0};   // natural size in interface units; in pixels for a run-time picture
  Insets border;     // nine-slice border, all zero for a plain picture
  std::vector<std::uint8_t> rgba;  // run-time pictures only, top row first
};
using PicturePtr = std::shared_ptr<const Picture>;

class Pictures : public Service {
 public:
  // The art of that name, or null. Cheap: pixels are read when first drawn.
  virtual PicturePtr Find(std::string_view name) = 0;
  // Null when the bytes are not a PNG or JPEG picture of a sane size.
  virtual PicturePtr Decode(std::string_view bytes) = 0;
  // The bytes of a PNG file holding the picture.
  virtual std::string EncodePng(const Picture& picture) = 0;
};

}  // namespace lollimar::platform
