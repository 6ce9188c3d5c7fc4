// The loss popup's ticks and crosses.
#pragma once

#include "engine/core/component.h"
#include "engine/graphics/sprite.h"

namespace lollimar {

class Image;

// Marks, on the Image beside it, whether the score reached the first star.
class LosePopupScoreState : public Component {
 public:
  Sprite valid;
  Sprite noValid;

 private:
  void OnEnable() override;
};

// Marks whether the target was met when the level ended; a score-only level has no such panel.
class LosePopupTargetPanel : public Component {
 public:
  Handle<Image> targetState;
  Sprite valid;
  Sprite noValid;
  Handle<Object> targetPanel;

 private:
  void OnEnable() override;
};

}  // namespace lollimar
