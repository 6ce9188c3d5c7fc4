// A numbered spot of the level map: locked, open with the stars earned there, or pulsing as the
// player's current level. The map recognises taps and passes them on by the name "OnClick".
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/graphics/sprite.h"

namespace lollimar {

class Animator;
class PlayerAvatar;
class ScoreStarFromMemory;
class SpriteRenderer;
class Text;
enum class FieldTarget;

class LevelButton : public Component {
 public:
  // The name of the template, and the tag by which the map knows a button.
  static constexpr const char* kName = "LevelButton";
  static constexpr const char* kPulseClip = "Pulse";

  int level = 0;
  Handle<ScoreStarFromMemory> stars;
  Handle<Text> level_number;
  Handle<PlayerAvatar> avatar;  // hidden when nobody stands here
  Handle<SpriteRenderer> background;
  Handle<Object> highlight;  // shown on the current level only
  std::vector<FieldTarget> targets;
  std::vector<Sprite> sprites;  // a face for each of `targets`; the first is the fallback
  Sprite locked_sprite;

  // Redraws the whole button from the profile.
  void Initialize();
  bool IsLocked() const;
  void Lock();
  void Unlock();
  void setAnimationState();
  // The player on the current level, else the best-ranked friend who stands on this one.
  void ShowPlayerAvatar();
  void EventsMngr_OnUserFBLogin(bool isLoggedIn, const std::string& userId);
  void OnClick();

 private:
  void OnCreate() override;
  void OnEnable() override { setAnimationState(); }
  void OnCall(std::string_view method, const std::string& argument) override;

  Handle<Animator> anim;
};

}  // namespace lollimar
