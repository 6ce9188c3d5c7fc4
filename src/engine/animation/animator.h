// Plays named clips on its object, one at a time. Naming a clip it does not hold throws.
//
// A clip that ends leaves its last pose. One that is cut short, by Stop or by another clip, puts
// the values it was driving back as it found them, so a half-finished squash never sticks.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/clip.h"
#include "engine/core/component.h"

namespace lollimar {

class Animator : public Component {
 public:
  bool unscaledTime = false;
  std::string playOnEnable;  // a clip's name, or empty

  Animator& AddClip(std::string name, ClipPtr clip);
  bool HasClip(std::string_view name) const;
  float Length(std::string_view name) const;

  // Shows the first pose at once. The clip that is already playing just goes on.
  void Play(std::string_view name);
  // The same, blending from the present pose over some seconds.
  void CrossFade(std::string_view name, float seconds);
  void Stop();
  void Stop(std::string_view name);
  bool IsPlaying() const { return playing_ != nullptr; }
  bool IsPlaying(std::string_view name) const { return IsPlaying() && playingName_ == name; }

  // Seconds into the playing clip, counting every loop; 0 when none plays.
  float time() const { return time_; }

  // Shows a clip's pose at a time, without playing it or calling its events.
  void Sample(std::string_view name, float seconds);

 private:
  struct Driven {
    Handle<Object> target;
    Property property;
    const AnimationClip::Track* track;  // null while fading back to `found`
    float found;                        // the value before any clip touched it
    float fadeFrom;
  };

  void OnEnable() override;
  void OnUpdate() override;
  void OnDisable() override { Stop(); }

  const ClipPtr& ClipNamed(std::string_view name) const;
  Object& Target(const AnimationClip::Track& track) const;
  void Release();
  void Pose();
  void CallEvents(const AnimationClip& clip, float from, float to);

  std::vector<std::pair<std::string, ClipPtr>> clips_;
  ClipPtr playing_;
  std::string playingName_;
  std::vector<Driven> driven_;
  float time_ = 0;
  float fadeSeconds_ = 0;
};

}  // namespace lollimar
