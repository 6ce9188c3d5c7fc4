// A flickering bolt between two objects. It fades by itself once either of them is gone.
#pragma once

#include <vector>

#include "engine/core/object.h"

namespace lollimar {

class Chip;
class LineRenderer;

class Lightning : public Component {
 public:
  Handle<LineRenderer> line;  // takes the bolt's colour
  Handle<LineRenderer> core;  // drawn over it as it is

  // `bend` is the number of kinks; 0 gives a straight line.
  static Lightning* CreateLightning(int bend, Object& start, Object& end, Color color);
  // The piece's colour, or white when it has none.
  static Color TintOf(const Chip& piece);

  void Remove();

 private:
  void OnUpdate() override;
  void Draw();
  Routine FadingOut();

  Handle<Object> start_;
  Handle<Object> end_;
  Vec2 a_{0, 0};  // where the ends were last seen
  Vec2 b_{0, 0};
  std::vector<Vec2> bendPoint_;  // each kink's offset from the straight line
  double lastTime_ = -100;       // of the last flicker
  bool destroing_ = false;
};

}  // namespace lollimar
