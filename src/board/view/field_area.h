// The two interface rectangles that belong to the board: where it goes, and the picture behind it.
#pragma once

#include "engine/core/scene.h"
#include "engine/core/scene_static.h"
#include "engine/graphics/sprite.h"

namespace lollimar {

// The room left for the board in one screen layout. Its parent covers the screen, and both are
// pivoted at their centres.
class FieldArea : public Component {
 public:
  // Of the area in use, in interface units.
  static inline SceneStatic<Vec2> position{Vec2(0)};
  static inline SceneStatic<Vec2> size{Vec2(0)};
  static inline SceneStatic<Vec2> screen_size{Vec2(0)};

  Handle<Object> parent;  // its layout group, which carries a ScreenOrientationMask

  // The area in use: until one has been selected, the first that is shown.
  static FieldArea* main();

  void UpdateParameters() const;
  // Takes over when its layout is the one being shown.
  void slectField();

 private:
  void OnCreate() override;
  void OnEnable() override;

  static inline Handle<FieldArea> main_;
};

// Shows the level's background in the Image on its object, which stretches over its parent.
class FieldBackground : public Component {
 public:
  static inline SceneStatic<Sprite> background;  // set by the map before a level

  void LoadBackground();

 private:
  void OnCreate() override;
  void OnEnable() override { LoadBackground(); }
};

}  // namespace lollimar
