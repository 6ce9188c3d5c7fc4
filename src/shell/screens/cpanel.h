// A piece of the interface that pages show and hide, with a clip for each way.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/scene_static.h"

namespace lollimar {

class Animator;

class CPanel : public Component {
 public:
  // How many panels are animating. Page changes are ignored while it is above 0.
  static inline SceneStatic<int> uiAnimation;

  // Clips of the object's Animator; empty for none.
  std::string show;
  std::string hide;
  std::string OriginOfCall;
  // Page changes do not hide a frozen panel. Cleared whenever the panel is enabled.
  bool Freez = false;

  void SetVisible(bool visible, bool immediate = false, const std::string& originOfCall = {});
  void Play(const std::string& clip);
  // Only when no clip of this panel runs.
  void PlayClip(const std::string& clip);
  // In real time, so that panels move while a page has stopped the game's.
  Routine PlayClipRoutine(std::string clip);

  bool isPlaying() const { return _isPlaying; }
  void SetIsPlaying(bool playing);

 private:
  void OnCreate() override;
  void OnEnable() override { Freez = false; }

  bool _isPlaying = false;
  // A clip stops short when the object leaves the scene, as when the panel around it is hidden.
  // It leaves the panel half shown or half hidden, so the next request plays its clip again.
  bool clipCutShort_ = false;
  std::string currentClip;
  Handle<Animator> anim;
};

// Covers the screen while a panel animates. A page change asked for then would be ignored, so
// without it the second tap of a double tap could act (and charge) on a page that is closing.
class TapShield : public Component {
  void OnLateUpdate() override;
};

}  // namespace lollimar
