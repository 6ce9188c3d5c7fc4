/*
 * Spawns a number at a scoring object, tints it by colour id and removes it when its clip has
 * ended.
 */
#include "play/displays/score_bubble.h"

#include "board/field/content_assistant.h"
#include "engine/animation/animator.h"
#include "engine/core/object.h"
#include "engine/ui/graphics.h"
#include "play/displays/gradient.h"

namespace lollimar {

void ScoreBubble::Bubbling(int score, const Object& trans, int id) {
  const Object* made = ContentAssistant::main->GetEffect(kTemplate, trans.position());
  if (made == nullptr) return;
  auto& bubble = made->Require<ScoreBubble>();
  bubble.score = score;
  bubble.colorID = id;
}

void ScoreBubble::OnCreate() { animationc = object().Require<Animator>(); }

void ScoreBubble::OnStart() {
  // Bubbling sets score and colorID after the object is made, so they are read here and not in
  // OnCreate.
  text->text = std::to_string(score);
  // kNoColor and ids above 5 keep the gradient that the template came with.
  if (colorID >= 0 && colorID < std::ssize(colors)) {
    auto& gradient = text->object().Require<Gradient>();
    gradient.EndColor = colors.at(colorID);
    gradient.Apply();
  }
  animationc->Play(kClip);
}

void ScoreBubble::OnUpdate() {
  if (!animationc->IsPlaying()) object().Destroy();
}

}  // namespace lollimar
