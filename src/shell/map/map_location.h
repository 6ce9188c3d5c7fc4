// One area of the level map. Its origin is its lower joint, and the children of its "Buttons"
// object are the spots of its levels.
//
// The map keeps a hidden template of each area, and a copy of those that are near the screen.
#pragma once

#include "engine/core/scene.h"
#include "engine/graphics/sprite.h"

namespace lollimar {

class MapLocation : public Component {
 public:
  Handle<Object> nextLocationConnector;      // the joint at the upper end
  Handle<Object> previousLocationConnector;  // the joint at the lower end
  int number = 0;
  Handle<MapLocation> nextLocation;
  Handle<MapLocation> previousLocation;
  Sprite background;  // behind the board in this area's levels
  // Set on a template only: fills in a copy of it.
  ObjectBuilder buildCopy;

  void ApplyBackground() const;
  int GetLevelCount() const;
  // Null for an index past the last spot.
  Object* Spot(int index) const;
  float Height() const;

  // Brings in the neighbours that have come near the screen, or goes when it has left it.
  void OnPositionChanged();

 private:
  void OnStart() override;
  void CreateButtons();
};

}  // namespace lollimar
