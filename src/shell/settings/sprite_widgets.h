// Pictures that depend on the store the game came from, on a switch or on the player's country.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/scene.h"
#include "engine/graphics/sprite.h"

namespace lollimar {

class Image;
class Text;

// Sprites by key. The Google Play build has its own, under the key followed by "Play".
class SpritesManager : public Component {
 public:
  struct SpriteDetails {
    std::string Name;
    Sprite SpriteValue;
  };

  std::vector<SpriteDetails> _spritesList;

  // Logs an error and gives null when the scene has none.
  static SpritesManager* main();

  // Empty when there is no such entry.
  Sprite operator[](const std::string& key) const { return findSprite(key); }

 private:
  void OnCreate() override { _main.Claim(*this); }
  Sprite findSprite(std::string key) const;

  static inline LazyHandle<SpritesManager> _main;
};

// Gives the Image beside it the sprite of a key, when there is one.
class MySpriteSetter : public Component {
 public:
  std::string _spriteKey;

 private:
  void OnEnable() override;
};

// Changes a group of images between an "on" and an "off" look.
class SpriteSwapper : public Component {
 public:
  struct SpritesPair {
    Handle<Image> Element;
    Sprite enabledSprite;
    Sprite disabledSprite;
  };

  std::vector<SpritesPair> _spritesPairs;

  void SwapSprite(bool on) const;
  void SwapSprite(float switchValue) const { SwapSprite(RoundToInt(switchValue) == 1); }
};

// Shows a partner's logo in the countries where it publishes the game.
class ZEPLLogo : public Component {
 public:
  Handle<Object> ZEPL;
  Handle<Text> _gameName;  // optional

 private:
  void OnEnable() override;
};

}  // namespace lollimar
