// The scrolling world of the "LevelList" page: a column of areas under a camera of its own.
//
// level_map.cpp frames the view and streams the areas; level_map_navigation.cpp reads the pointer.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace lollimar {

class Camera;
class LevelButton;
class MapLocation;
struct Touch;

class LevelMap : public Component {
 public:
  static constexpr const char* kLayer = "Map";
  static inline Handle<LevelMap> main;

  float mapSize = 1024;  // the width, in art units
  Handle<Camera> mapCamera;
  // How far beyond the screen areas are kept: a share of its longer side, in pixels once created.
  float spawnOffset = 0.1F;
  Handle<Object> content;
  float friction = 10;  // pixels a step that a glide loses each second

  std::vector<Handle<MapLocation>> locations;        // the templates, bottom first
  std::map<int, Handle<MapLocation>> locationsList;  // the live copies
  std::vector<int> locationLevelNumber;  // for each template, the number of levels below it

  Vec2 inertion{0, 0};  // the glide, in pixels a step
  float camSizeMin = 0;
  float camSizeMax = 0;

  // Fits the zoom limits to the screen and zooms out.
  void UpdateMapParameters();
  void Refresh();
  // Redraws every level button, and turns to the player's level if that has changed.
  void UpdateMap();

  // The template of the area that holds a level; the first or last one for a level off the map.
  MapLocation& LocationOf(int level) const;
  // Brings a level's spot as near the middle of the screen as the map's ends allow. The buttons of
  // an area that this brings in appear within a step.
  void ScrollToLevel(int level);
  // Null unless the level's area is live.
  LevelButton* FindButton(int level) const;

  void AddLocation(MapLocation& location);
  void RemoveLocation(const MapLocation& location);
  // 1 for a joint below the band around the screen, -1 above it, 0 inside.
  int IsVisible(const Object& joint) const;
  // The neighbour, made if need be; null at the map's ends.
  MapLocation* ShowNextLocation(const MapLocation& location);
  MapLocation* ShowPreviuosLocation(const MapLocation& location);

  void OnBeginDrag();
  void OnEndDrag();
  // Drags the map by some screen pixels.
  void Move(Vec2 delta);
  // Changes the camera's size at this rate a second, for one step.
  void Zoom(float rate);

 private:
  struct Press {
    Vec2 position{0, 0};
    double unscaledSeconds = 0;
  };

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;

  MapLocation* ShowLocation(int number);
  float BottomOf(int number) const;
  Vec2 ViewCenter() const;
  // Centres the view on a world point, or as near as shows nothing beyond the map's ends.
  void LookAt(Vec2 point);
  void Reframe();

  void Nativation();
  void DesktopNatiovation();
  void MobileNavigation();
  void Pinch(const Touch& first, const Touch& second);
  void Glide();
  void RememberTouches();

  bool drag = false;
  Vec2 lastPosition{0, 0};
  Press clickInfo;
  std::map<int, Vec2> touches;      // where each finger was last seen
  std::optional<int> framedLevel_;  // kept in view through resizes, until the player scrolls
  int knownPlayerLevel_ = 0;
};

}  // namespace lollimar
