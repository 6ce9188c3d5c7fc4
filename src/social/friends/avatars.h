// Widgets that show one person of the friends list.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/scene_static.h"
#include "engine/graphics/sprite.h"

namespace lollimar {

class Image;
class SpriteRenderer;
class Text;
struct PlayerData;

// A face in a frame, which is the sprite renderer of its own object. Every part is optional.
class PlayerAvatar : public Component {
 public:
  static inline SceneStatic<std::vector<Handle<PlayerAvatar>>> all;

  std::string id;
  bool thisPlayer = false;  // takes the id from the profile
  Handle<Text> nameLabel;
  Handle<Image> playerFace;
  Handle<SpriteRenderer> playerFaceSR;
  Vec2 faceSize{48, 48};    // of playerFaceSR, in art units, whatever the picture's own size
  Handle<Object> camomile;  // the placeholder, shown while there is no face
  Sprite _frameMale;        // also for a player of unknown gender
  Sprite _frameFemale;
  Sprite _frameFriends;

  void Refresh();
  static void RefreshAll();

 private:
  void OnCreate() override;
  void OnEnable() override { Refresh(); }
  void OnDestroy() override;

  void ShowFace(const Sprite& face) const;
  const Sprite& FrameFor(const PlayerData& person) const;
};

// Puts the player's picture on the sprite renderer or image of its object.
class AvatarButton : public Component {
 public:
  Sprite buttonDefaultImage;

  void UpdateImage();
  Sprite getPlayerAvatar(const PlayerData& player) const;

 private:
  void OnCreate() override;
  void OnEnable() override { UpdateImage(); }
};

}  // namespace lollimar
