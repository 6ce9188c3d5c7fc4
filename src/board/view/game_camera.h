// The camera of the board. It frames the field in the FieldArea in use, and glides in when a level
// starts and out when it ends.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace lollimar {

class Camera;

class GameCamera : public Component {
 public:
  static inline Handle<GameCamera> main;
  static inline Handle<Camera> cam;

  // Above the field, which is laid out around the origin.
  static constexpr Vec3 kRestPosition{0, 10, -10};
  // On a square screen the field is framed this far from its area's centre, in interface units.
  static constexpr Vec2 kSquareNudge{-42, 30};
  // Give a board object this layer (Object::layer) to have it drawn over the interface.
  static constexpr const char* kOverlayLayer = "Overlay";

  Handle<Camera> overlay;  // draws that layer, with the same view
  bool playing = false;    // from the start of the glide in to the start of the glide out

  void ShowField();
  void HideField();
  Routine HideFieldRoutine();
  // No glide is under way.
  bool settled() const;

  void OnScreenResize();
  float GetTargetSize() const;
  Vec3 getTargetPosition(float targetSize) const;

 private:
  void OnCreate() override;
  void OnEnable() override { OnScreenResize(); }
  void OnUpdate() override;
  void OnLateUpdate() override;

  void Refit();
  Vec3 Destination() const { return playing ? targetPosition_ : kRestPosition; }
  Routine GlidingIn();
  Routine Gliding(Vec3 start);

  Vec3 targetPosition_ = kRestPosition;
};

}  // namespace lollimar
