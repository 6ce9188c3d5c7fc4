/*
 * Drives float properties of an object and its descendants from keyed clips. Starting a clip finds
 * its targets once and lists them in driven_, each with the value it had before. An update then
 * moves time_ on, writes the pose and calls the events the step has passed. Cutting a clip short
 * writes the recorded values back, while a natural end just empties the list. The track pointers
 * in driven_ lead into the clip that playing_ owns, so the two must change together.
 */
#include "engine/animation/animator.h"

#include <stdexcept>

#include "engine/core/object.h"
#include "engine/core/time.h"

namespace lollimar {
namespace {

float& ValueOf(Object& object, Property property) {
  switch (property) {
    case Property::X: return object.localPosition.x;
    case Property::Y: return object.localPosition.y;
    case Property::Scale:  // the builder splits it into the two axes
    case Property::ScaleX: return object.localScale.x;
    case Property::ScaleY: return object.localScale.y;
    case Property::Rotation: return object.localRotation;
    case Property::Opacity: break;
  }
  return object.opacity;
}

}  // namespace

Animator& Animator::AddClip(std::string name, ClipPtr clip) {
  // A clip of the same name is replaced. If the old one is playing it goes on, because playing_
  // shares its ownership.
  std::erase_if(clips_, [&name](const auto& entry) { return entry.first == name; });
  clips_.emplace_back(std::move(name), std::move(clip));
  return *this;
}

bool Animator::HasClip(std::string_view name) const {
  return std::any_of(clips_.begin(), clips_.end(),
                     [name](const auto& entry) { return entry.first == name; });
}

const ClipPtr& Animator::ClipNamed(std::string_view name) const {
  for (const auto& [clipName, clip] : clips_) {
    if (clipName == name) return clip;
  }
  throw std::logic_error("'" + object().name + "' has no clip named '" + std::string(name) + "'");
}

Object& Animator::Target(const AnimationClip::Track& track) const {
  Object* target = object().Find(track.path);
  if (target == nullptr) {
    throw std::logic_error("'" + object().name + "' has no '" + track.path + "' to animate");
  }
  return *target;
}

float Animator::Length(std::string_view name) const { return ClipNamed(name)->length; }

void Animator::Play(std::string_view name) { CrossFade(name, 0); }

void Animator::CrossFade(std::string_view name, float seconds) {
  if (IsPlaying(name)) return;
  const ClipPtr& clip = ClipNamed(name);
  // Targets of the previous clip lose their track but stay listed, so that Pose can lead them back
  // to their found value.
  for (Driven& each : driven_) each.track = nullptr;
  for (const AnimationClip::Track& track : clip->tracks) {
    Object& target = Target(track);
    const auto same = std::find_if(driven_.begin(), driven_.end(), [&](const Driven& each) {
      return each.target == &target && each.property == track.property;
    });
    if (same != driven_.end()) {
      // Keeps the first found value: when a second clip takes over a property, Stop still restores
      // what was there before the first.
      same->track = &track;
    } else {
      driven_.push_back({target, track.property, &track, ValueOf(target, track.property), 0});
    }
  }
  // Read before Pose writes anything, so a fade that interrupts another one starts from the values
  // now on show.
  for (Driven& each : driven_) {
    if (each.target) each.fadeFrom = ValueOf(*each.target, each.property);
  }
  playing_ = clip;
  playingName_ = name;
  time_ = 0;
  // Capped so that the fade is over when the clip ends: a fade of 0.5 into a clip of 0.3 lasts
  // 0.3, and the last pose is reached in full.
  fadeSeconds_ = std::min(seconds, clip->length);
  Pose();
}

void Animator::Stop() {
  for (const Driven& each : driven_) {
    if (each.target) ValueOf(*each.target, each.property) = each.found;
  }
  Release();
}

void Animator::Stop(std::string_view name) {
  if (IsPlaying(name)) Stop();
}

void Animator::Release() {
  driven_.clear();
  playing_ = nullptr;
  time_ = 0;
}

void Animator::Sample(std::string_view name, float seconds) {
  // Nothing is recorded in driven_ here, so Stop has no found value to restore for a pose that was
  // only sampled.
  for (const AnimationClip::Track& track : ClipNamed(name)->tracks) {
    ValueOf(Target(track), track.property) = track.ValueAt(seconds);
  }
}

void Animator::OnEnable() {
  if (!playOnEnable.empty()) Play(playOnEnable);
}

void Animator::OnUpdate() {
  if (!playing_) return;
  const ClipPtr clip = playing_;  // an event may play another
  const float from = time_;
  const float to = time_ += unscaledTime ? Time::UnscaledDelta() : Time::Delta();
  if (to == from) return;
  Pose();
  // Released before the events are called, so that a clip started by an event is not cleared again
  // here.
  if (!clip->loop && to >= clip->length) Release();
  CallEvents(*clip, from, to);
}

void Animator::Pose() {
  const bool wraps = playing_->loop && playing_->length > 0;
  const float at = wraps ? std::fmod(time_, playing_->length) : time_;
  const bool fading = time_ < fadeSeconds_;
  for (const Driven& each : driven_) {
    if (!each.target) continue;
    const float value = each.track != nullptr ? each.track->ValueAt(at) : each.found;
    ValueOf(*each.target, each.property) =
        fading ? Lerp(each.fadeFrom, value, time_ / fadeSeconds_) : value;
  }
  // Entries without a track have just been given their found value, so they can be dropped.
  if (!fading) std::erase_if(driven_, [](const Driven& each) { return each.track == nullptr; });
}

void Animator::CallEvents(const AnimationClip& clip, float from, float to) {
  const bool ended = !clip.loop && to >= clip.length;
  for (const AnimationClip::Event& event : clip.events) {
    float next = event.time;
    // Moves the event to its first turn at or after from. With length 1, an event at 0.2 and a
    // step from 0.9 to 1.3, ceil(0.7) adds one loop and next is 1.2, which falls in the step.
    if (clip.loop && next < from) next += std::ceil((from - next) / clip.length) * clip.length;
    // The step includes its start but not its end, so an event on the border is called once, in
    // the later step. A clip that has ended gets no later step, so its end counts too.
    if (next >= from && (next < to || ended)) object().Call(event.method, event.argument);
  }
}

}  // namespace lollimar
