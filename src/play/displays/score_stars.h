// Stars outside the score bar: a popup's single star, and a level's badge of saved stars.
#pragma once

#include "engine/core/component.h"
#include "engine/graphics/sprite.h"
#include "play/displays/star_type.h"

namespace lollimar {

class Animator;
class Image;
class SpriteRenderer;

// An Image that fills once a score has reached its star, or, for the saved best, once a win has
// earned it. An Animator beside it is switched on at that moment.
class ScoreStar : public Component {
 public:
  Sprite fullStar;
  Sprite emptyStar;  // without one the star is hidden until it fills
  StarType starType = StarType::First;
  bool fromCurrentScore = false;  // rather than the level's saved best

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnUpdate() override;

  Handle<Image> image;
  Handle<Animator> anim;
  double lastUpdate = 0;
  bool filled = false;
};

// Shows a level's saved stars on the Image or SpriteRenderer beside it.
class ScoreStarFromMemory : public Component {
 public:
  Sprite oneStar;
  Sprite twoStar;
  Sprite threeStar;
  int level = 0;

  // 0 to 3: the star scores that the saved best score is strictly above, or the stars that a win
  // there earned, if more (ProfileAssistant::StarsOfLevel).
  static int HowManyStars(int level);
  int HowManyStars() const { return HowManyStars(level); }
  void Resresh();

 private:
  void OnCreate() override;
  void OnEnable() override { Resresh(); }

  Handle<Image> image;
  Handle<SpriteRenderer> srenderer;
};

}  // namespace lollimar
