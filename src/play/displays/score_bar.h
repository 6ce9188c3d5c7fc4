// The running score: a bar that awards the level's stars as it fills, its notches and star icons,
// and the number. Bar and number trail the score, at a pace that suits the level's star scores.
#pragma once

#include <optional>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "play/displays/star_type.h"

namespace lollimar {

class Animator;
class Image;
class Slider;
class Text;

// Drives the Slider beside it.
class ScoreBar : public Component {
 public:
  static inline StaticEvent<StarType> onStarGet;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnUpdate() override;

  Handle<Slider> slider;
  float current = 0;
};

// Stands where the first or second star is earned. Anchor it to the left of the bar.
class ScoreBarNotch : public Component {
 public:
  StarType star = StarType::First;

 private:
  void OnStart() override;
  void OnEnable() override { Place(); }
  void Place();
};

// An Image that appears, playing its Animator's kClip, when the bar awards its star.
class ScoreBarStar : public Component {
 public:
  static constexpr const char* kClip = "Pop";

  StarType starType = StarType::First;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnStarGet(StarType type);

  Handle<Animator> anim;
  Handle<Image> image;
};

// Counts up to the score on the Text beside it.
class ScoreCounter : public Component {
  void OnCreate() override;
  void OnEnable() override;
  void OnUpdate() override;
  void Show();

  Handle<Text> label;
  float current = 0;
  std::optional<int> shown_;
};

}  // namespace lollimar
