// A wheel of equal slices that draws one by weight, and turns until the pointer rests on it.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"

namespace lollimar {

class Image;
class Text;

class PrizeWheel : public Component {
 public:
  struct Slice : Component {
    float weight = 1;
  };

  Handle<Object> disc;
  Handle<Object> pointer;
  std::vector<Handle<Slice>> slices;  // clockwise from the top
  Event<int> onStopped;

  int DrawSlice() const;
  void SpinTo(int slice);
  int SliceUnderPointer() const;

 private:
  void OnDisable() override;
  float SliceDegrees() const { return 360.0F / static_cast<float>(slices.size()); }
  Routine Spinning(int slice);
};

// A slice that shows a prize.
class PrizeWheel_RewardMine : public PrizeWheel::Slice {
 public:
  Handle<Image> image;
  Handle<Text> text;
  Handle<Image> background;
  std::string id;
  int count = 0;
};

}  // namespace lollimar
