/*
 * Evaluates keyed tracks and assembles clips. A track finds the two keys around a time and blends
 * them with the later key's ease. The builder gathers tracks and events in its own clip, and Build
 * hands out a constant copy, so using the builder further leaves earlier clips as they were.
 */
#include "engine/animation/clip.h"

#include "engine/core/math.h"

namespace lollimar {

float Eased(Ease ease, float t) {
  constexpr float kOvershoot = 1.70158F;  // swings a tenth past the end
  t = Clamp01(t);
  switch (ease) {
    case Ease::In: return t * t;
    case Ease::Out: return t * (2 - t);
    case Ease::InOut: return t * t * (3 - 2 * t);
    case Ease::InBack: return t * t * ((kOvershoot + 1) * t - kOvershoot);
    // InBack turned around: at t = 0.5 InBack gives about -0.088, so this gives about 1.088.
    case Ease::OutBack: return 1 - Eased(Ease::InBack, 1 - t);
    case Ease::Hold: return t < 1 ? 0 : 1;
    case Ease::Linear: break;
  }
  return t;
}

// Needs at least one key, which ClipBuilder ensures by dropping empty tracks. Times outside the
// keys hold the first or last value.
float AnimationClip::Track::ValueAt(float time) const {
  const auto next =
      std::find_if(keys.begin(), keys.end(), [time](const Key& key) { return key.time > time; });
  if (next == keys.begin()) return next->value;
  const Key& last = *std::prev(next);
  if (next == keys.end()) return last.value;
  // The search makes last.time <= time < next->time, so the divisor is never zero. From value 10
  // at 0 to a Linear key of 20 at 2, time 0.5 gives a share of 0.25 and the value 12.5.
  const float share = Eased(next->ease, (time - last.time) / (next->time - last.time));
  return last.value + (next->value - last.value) * share;
}

ClipBuilder& ClipBuilder::Track(std::string path, Property property,
                                std::vector<AnimationClip::Key> keys) {
  if (keys.empty()) return *this;
  if (property == Property::Scale) {
    clip_.tracks.push_back({path, Property::ScaleX, keys});
    property = Property::ScaleY;
  }
  clip_.tracks.push_back({std::move(path), property, std::move(keys)});
  return *this;
}

ClipBuilder& ClipBuilder::Event(float time, std::string method, std::string argument) {
  clip_.events.push_back({time, std::move(method), std::move(argument)});
  return *this;
}

ClipBuilder& ClipBuilder::Loop() {
  clip_.loop = true;
  return *this;
}

ClipPtr ClipBuilder::Build() const { return std::make_shared<const AnimationClip>(clip_); }

}  // namespace lollimar
