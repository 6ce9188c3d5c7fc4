/*
 * Lets the displayed score trail the real one, and awards stars by the displayed value. ScoreBar
 * moves its own current towards the session's score on each update; when that reaches a star's
 * score, it raises the session's star count and sends onStarGet, which the matching ScoreBarStar
 * answers by appearing. ScoreCounter trails in the same way but awards nothing.
 */
#include "play/displays/score_bar.h"

#include "board/levels/level_profile.h"
#include "engine/animation/animator.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/ui/graphics.h"
#include "engine/ui/rect.h"
#include "engine/ui/widgets.h"
#include "play/session_assistant.h"
#include "shell/screens/ui_assistant.h"

namespace lollimar {
namespace {

// An empty bar takes 1 / 0.3, about 3.3 seconds, to fill, whatever the level's star scores.
constexpr float kBarLengthsPerSecond = 0.3F;

// The score at the end of the bar. The server may tune it down to nothing, which is no divisor.
float FullScore() { return static_cast<float>(std::max(StarScore(StarType::Third), 1)); }

float Score() {
  return SessionAssistant::main ? static_cast<float>(SessionAssistant::main->_currentScore) : 0;
}

float Approach(float shown, float target) {
  return MoveTowards(shown, target, Time::UnscaledDelta() * FullScore() * kBarLengthsPerSecond);
}

// The session holds a count while StarType starts at 0: with 1 star, First is awarded (1 > 0) and
// Second is not (1 > 1).
bool Awarded(StarType star) { return SessionAssistant::main->stars > static_cast<int>(star); }

}  // namespace

void ScoreBar::OnCreate() { slider = object().Require<Slider>(); }

void ScoreBar::OnEnable() { current = Score(); }

void ScoreBar::OnUpdate() {
  if (!LevelProfile::main) return;
  current = Approach(current, std::min(Score(), FullScore()));
  slider->SetValue(current / FullScore());

  for (const StarType star : kStarTypes) {
    if (Awarded(star) || current < static_cast<float>(StarScore(star))) continue;
    // Stored before sending; from then on Awarded skips this star, so the next update does not
    // send it again.
    SessionAssistant::main->stars = static_cast<int>(star) + 1;
    onStarGet.Send(star);
  }
}

void ScoreBarNotch::OnStart() {
  UIAssistant::onScreenResize.Subscribe(this, &ScoreBarNotch::Place);
}

void ScoreBarNotch::Place() {
  if (!live() || !LevelProfile::main || star == StarType::Third) return;
  Rect& rect = object().Require<Rect>();
  const float offset = rect.size().x / (star == StarType::First ? 3.0F : 4.0F);
  const float share = static_cast<float>(StarScore(star)) / FullScore();
  // With a star score of 1000 out of 4000, a bar 400 wide and a first notch 24 wide, x is 24 / 3 +
  // 0.25 * 400 = 108.
  rect.anchoredPosition.x = offset + share * object().parent()->rect()->size().x;
}

void ScoreBarStar::OnCreate() {
  anim = object().Require<Animator>();
  image = object().Require<Image>();
  ScoreBar::onStarGet.Subscribe(this, &ScoreBarStar::OnStarGet);
}

void ScoreBarStar::OnEnable() {
  image->SetEnabled(SessionAssistant::main && Awarded(starType));
  object().localPosition = {0, 0, 0};
  object().localRotation = 0;
  object().localScale = {1, 1, 1};
}

void ScoreBarStar::OnStarGet(StarType type) {
  // A star that is inactive now can ignore the event, because OnEnable reads the star count.
  if (type != starType || !object().activeInScene()) return;
  image->SetEnabled(true);
  anim->SetEnabled(true);
  anim->Play(kClip);
}

void ScoreCounter::OnCreate() { label = object().Require<Text>(); }

void ScoreCounter::OnEnable() {
  current = Score();
  Show();
}

void ScoreCounter::OnUpdate() {
  if (!LevelProfile::main) return;
  // Not capped at the third star's score, unlike the bar.
  current = Approach(current, Score());
  Show();
}

void ScoreCounter::Show() {
  const int rounded = RoundToInt(current);
  // shown_ starts empty, so the first call writes the label even for 0.
  if (std::exchange(shown_, rounded) != rounded) label->text = std::to_string(rounded);
}

}  // namespace lollimar
