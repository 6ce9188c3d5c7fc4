// An animation clip: keyed values of an object and its descendants, and calls at given times.
//
//   const ClipPtr kPop = ClipBuilder(0.3F)
//       .Track("Icon", Property::Scale, {{0, 0}, {0.3F, 1, Ease::OutBack}})
//       .Event(0.1F, "SoundShot", "Star")
//       .Build();
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace lollimar {

enum class Ease { Linear, In, Out, InOut, InBack, OutBack, Hold };
float Eased(Ease ease, float t);

enum class Property {
  X,  // local position; under a canvas, the offset from the anchored place
  Y,
  Scale,  // both axes
  ScaleX,
  ScaleY,
  Rotation,
  Opacity,
};

struct AnimationClip {
  struct Key {
    float time = 0;
    float value = 0;
    Ease ease = Ease::InOut;  // of the approach to this key
  };
  struct Track {
    std::string path;  // from the animated object; empty for the object itself
    Property property = Property::X;
    std::vector<Key> keys;

    float ValueAt(float time) const;
  };
  // A call by name on the animated object.
  struct Event {
    float time = 0;
    std::string method;
    std::string argument;
  };

  float length = 0;
  bool loop = false;
  std::vector<Track> tracks;
  std::vector<Event> events;
};
using ClipPtr = std::shared_ptr<const AnimationClip>;

class ClipBuilder {
 public:
  explicit ClipBuilder(float lengthSeconds) { clip_.length = lengthSeconds; }

  ClipBuilder& Track(std::string path, Property property, std::vector<AnimationClip::Key> keys);
  ClipBuilder& Event(float time, std::string method, std::string argument = {});
  ClipBuilder& Loop();
  ClipPtr Build() const;

 private:
  AnimationClip clip_;
};

}  // namespace lollimar
