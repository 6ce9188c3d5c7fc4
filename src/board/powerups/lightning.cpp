/*
 * Draws a jagged line between two objects and keeps it attached to them. CreateLightning sets up
 * the effect, OnUpdate follows the ends and redraws, and Remove starts the fade that destroys the
 * object.
 */
#include "board/powerups/lightning.h"

#include "board/field/content_assistant.h"
#include "board/pieces/chip.h"
#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/graphics/lines.h"

namespace lollimar {
namespace {

constexpr double kFlickersPerSecond = 20;
constexpr float kJitterShare = 0.1F;  // of the bolt's length

bool Present(const Object* end) { return end != nullptr && end->activeInScene(); }

}  // namespace

Lightning* Lightning::CreateLightning(int bend, Object& start, Object& end, Color color) {
  auto& bolt =
      ContentAssistant::main->GetEffect("Lightning", start.position())->Require<Lightning>();
  bolt.start_ = start;
  bolt.end_ = end;
  bolt.a_ = start.position();
  bolt.b_ = end.position();
  bolt.bendPoint_.resize(bend);
  bolt.line->color = bolt.line->endColor = color;
  bolt.Draw();
  return &bolt;
}

Color Lightning::TintOf(const Chip& piece) {
  return piece.IsColored() ? Chip::colors.at(piece.id) : kWhite;
}

void Lightning::Remove() {
  // The exchange lets just the first call start the fade; OnUpdate calls this again on each update
  // while an end is missing.
  if (!std::exchange(destroing_, true)) StartRoutine(FadingOut());
}

void Lightning::OnUpdate() {
  if (!Present(start_) || !Present(end_)) {
    Remove();
    return;
  }
  // A fading bolt stays where its ends were last seen.
  if (!destroing_) {
    a_ = start_->position();
    b_ = end_->position();
  }
  Draw();
}

void Lightning::Draw() {
  // New offsets come at most every 0.05 seconds, while the points are rebuilt on each call.
  if (Time::Now() > lastTime_ + 1 / kFlickersPerSecond) {
    lastTime_ = Time::Now();
    const float jitter = Length(b_ - a_) * kJitterShare;
    for (Vec2& offset : bendPoint_) {
      offset = {Random::Range(-jitter, jitter), Random::Range(-jitter, jitter)};
    }
  }
  std::vector<Vec2>& points = line->points;
  points.assign(1, a_);
  const auto segments = static_cast<float>(bendPoint_.size() + 1);
  for (const Vec2 offset : bendPoint_) {
    // The number of points so far doubles as the kink's index: three kinks make four segments, at
    // 0.25, 0.5 and 0.75 of the way.
    points.push_back(Lerp(a_, b_, static_cast<float>(points.size()) / segments) + offset);
  }
  points.push_back(b_);
  core->points = points;
}

Routine Lightning::FadingOut() {
  auto& animator = object().Require<Animator>();
  const auto idle = [&animator] { return !animator.IsPlaying(); };
  co_await Until(idle);
  animator.Play("LightningFadeOut");
  co_await Until(idle);
  object().Destroy();
}

}  // namespace lollimar
