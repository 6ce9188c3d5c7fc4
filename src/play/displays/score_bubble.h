// The number that rises from a piece or cell as it scores.
#pragma once

#include <array>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace lollimar {

class Animator;
class Text;

class ScoreBubble : public Component {
 public:
  static constexpr const char* kTemplate = "ScoreBubble";
  static constexpr const char* kClip = "Rise";
  static constexpr int kNoColor = -1;
  // By colour id.
  static constexpr std::array<Color, 6> colors{{{1, 0.3F, 0.3F},
                                                {0.3F, 1, 0.3F},
                                                {0.3F, 0.8F, 1},
                                                {1, 1, 0.3F},
                                                {1, 0.3F, 1},
                                                {1, 0.6F, 0.3F}}};

  // Raises a bubble where `trans` stands.
  static void Bubbling(int score, const Object& trans, int id = kNoColor);

  Handle<Text> text;
  int colorID = kNoColor;
  int score = 0;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

  Handle<Animator> animationc;
};

}  // namespace lollimar
