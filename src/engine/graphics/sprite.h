// A picture that can be shown: art by name ("ui/star"), or one made at run time. May be empty.
#pragma once

#include <string>

#include "platform/pictures.h"

namespace lollimar {

class Sprite {
 public:
  Sprite() = default;
  // The empty name gives an empty sprite; so does an unknown one, which is logged as an error.
  Sprite(const std::string& name);
  Sprite(const char* name) : Sprite(std::string(name)) {}
  explicit Sprite(platform::PicturePtr picture) : picture_(std::move(picture)) {}

  explicit operator bool() const { return picture_ != nullptr; }
  const platform::PicturePtr& picture() const { return picture_; }
  std::string name() const { return picture_ ? picture_->name : std::string(); }
  Vec2 size() const { return picture_ ? picture_->size : Vec2(0, 0); }

  bool operator==(const Sprite&) const = default;

 private:
  platform::PicturePtr picture_;
};

}  // namespace lollimar
