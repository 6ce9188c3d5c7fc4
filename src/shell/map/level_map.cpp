/*
 * Frames the map with its own camera and keeps copies of the areas near the screen. OnCreate
 * numbers the templates and counts the levels below each, which the level lookups rely on.
 * Scrolling and reframing end in LookAt, which moves the camera and then tells the live copies.
 * They answer by asking for missing neighbours or by removing themselves, so one move can bring in
 * several areas in turn.
 */
#include "shell/map/level_map.h"

#include "board/levels/level_profile.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/graphic.h"
#include "engine/services/screen.h"
#include "events/events_mngr.h"
#include "shell/layout/screen_shape.h"
#include "shell/map/level_button.h"
#include "shell/map/map_location.h"
#include "shell/map/player_level.h"
#include "shell/screens/page_names.h"
#include "shell/screens/ui_assistant.h"

namespace lollimar {
namespace {

// Half the visible width when zoomed out, as a share of the map's; the closest camera size.
struct ZoomLimits {
  float halfWidthShare;
  float closestSize;
};
constexpr ZoomLimits kLandscapeZoom{0.7F, 3.0F};
constexpr ZoomLimits kPortraitZoom{0.5F, 3.5F};
constexpr Color kClearColor{0.5765F, 0.8706F, 0.8706F, 1};

}  // namespace

void LevelMap::OnCreate() {
  main = this;
  content = Scene::Current().NewObject("Map");
  content->layer = kLayer;

  Object& eye = Scene::Current().NewObject("MapCamera");
  eye.localPosition = {0, 0, -10};
  eye.SetActive(false);
  mapCamera = eye.Add<Camera>();
  mapCamera->layer = kLayer;

  // Turns the share into pixels once: 0.1 on a screen of 1920 by 1080 becomes 192. A later resize
  // leaves it as it is.
  spawnOffset *= static_cast<float>(std::max(Screen::Width(), Screen::Height()));
  int levelsBelow = 0;
  // Areas of 10, 15 and 20 levels get the numbers 0, 1 and 2, with 0, 10 and 25 levels below them.
  for (MapLocation* location : locations) {
    location->number = static_cast<int>(locationLevelNumber.size());
    locationLevelNumber.push_back(levelsBelow);
    levelsBelow += location->GetLevelCount();
  }
  UpdateMapParameters();

  UIAssistant::onScreenResize.Subscribe(this, &LevelMap::UpdateMapParameters);
  UIAssistant::onShowPage.Subscribe(this, [this](const std::string& page) {
    if (page == Pages::kLevelList) UpdateMap();
  });
  EventsMngr::OnLevelsSynchronized.Subscribe(this, &LevelMap::UpdateMap);
}

void LevelMap::OnEnable() {
  main = this;
  content->SetActive(true);
  mapCamera->object().SetActive(true);
  UpdateMapParameters();
  // Live copies remain from an earlier showing, and UpdateMapParameters has just reframed them.
  // Only a map without copies needs a level to turn to.
  if (!locationsList.empty()) return;
  knownPlayerLevel_ = PlayerLevel();
  ScrollToLevel(LevelProfile::main ? LevelProfile::main->level : knownPlayerLevel_);
}

void LevelMap::OnDisable() {
  drag = false;
  inertion = {0, 0};
  // When the scene ends, these two may go before the map does.
  if (content) content->SetActive(false);
  if (mapCamera) mapCamera->object().SetActive(false);
}

void LevelMap::Refresh() {
  if (!live()) return;
  OnDisable();
  OnEnable();
}

void LevelMap::UpdateMapParameters() {
  const bool landscape = ScreenIsWide();
  const ZoomLimits limits = landscape ? kLandscapeZoom : kPortraitZoom;
  const Vec2 screen = Screen::Size();
  // The camera's size is half the visible height, so the half width is scaled by height over
  // width. For a map 10 world units wide on a screen of 1600 by 800, a share of 0.7 gives 7 across
  // and a size of 3.5.
  camSizeMax = mapSize / kArtUnitsPerWorldUnit * limits.halfWidthShare * screen.y / screen.x;
  // Zoom clamps between these two, and std::clamp needs the lower limit not to exceed the upper.
  camSizeMin = std::min(limits.closestSize, camSizeMax);
  mapCamera->orthographicSize = camSizeMax;
  // On a wide screen the wallpaper shows on both sides of the map.
  mapCamera->clearColor = landscape ? std::nullopt : std::optional(kClearColor);
  if (!locationsList.empty()) Reframe();
}

void LevelMap::UpdateMap() {
  for (LevelButton* button : content->GetAll<LevelButton>(Object::Among::All)) button->Initialize();
  const int level = PlayerLevel();
  // The exchange stores the new level while comparing the old, so a repeated call at the same
  // level does not scroll again.
  if (std::exchange(knownPlayerLevel_, level) != level) ScrollToLevel(level);
}

MapLocation& LevelMap::LocationOf(int level) const {
  // With 0, 10 and 25 levels below the areas, level 10 stays in the first and level 11 falls in
  // the second.
  std::size_t index = 0;
  while (index + 1 < locations.size() && locationLevelNumber[index + 1] < level) ++index;
  return *locations.at(index);
}

void LevelMap::ScrollToLevel(int level) {
  framedLevel_ = level;
  inertion = {0, 0};
  const MapLocation& area = LocationOf(level);
  const MapLocation& copy = *ShowLocation(area.number);
  // Levels count from 1 and spots from 0: level 11 with 10 levels below its area is spot 0.
  const int index = level - locationLevelNumber[area.number] - 1;
  LookAt(copy.Spot(std::clamp(index, 0, area.GetLevelCount() - 1))->position());
}

LevelButton* LevelMap::FindButton(int level) const {
  for (LevelButton* button : content->GetAll<LevelButton>()) {
    if (button->level == level) return button;
  }
  return nullptr;
}

Vec2 LevelMap::ViewCenter() const { return mapCamera->object().localPosition; }

void LevelMap::Reframe() {
  if (framedLevel_) {
    ScrollToLevel(*framedLevel_);
  } else {
    // A new camera size moves the limits, so even an unchanged centre has to pass through LookAt
    // again.
    LookAt(ViewCenter());
  }
}

void LevelMap::LookAt(Vec2 point) {
  const float size = mapCamera->orthographicSize;
  const float top = BottomOf(static_cast<int>(locations.size()));
  // With a size of 5 and a top of 40, the centre stays between 5 and 35. If the map is shorter
  // than the view, the upper limit wins, because the minimum is taken last.
  const float y = std::min(std::max(point.y, size), top - size);
  if (y != point.y) inertion = {0, 0};
  // Zoomed right out, the view cannot move sideways; at half the largest size it can move a
  // quarter of the map's width either way.
  const float sideways = (camSizeMax - size) / camSizeMax * mapSize / kArtUnitsPerWorldUnit / 2;
  Vec3& eye = mapCamera->object().localPosition;
  eye = {std::clamp(point.x, -sideways, sideways), y, eye.z};

  // A copy, because the locations come and go during the walk.
  for (const auto& [number, location] : std::map(locationsList)) location->OnPositionChanged();
}

float LevelMap::BottomOf(int number) const {
  float y = 0;
  for (int below = 0; below < number; ++below) y += locations[below]->Height();
  return y;
}

void LevelMap::AddLocation(MapLocation& location) {
  locationsList.try_emplace(location.number, location);
}

// A departing area calls this before it destroys its object, which lingers until the end of the
// step. With the entry gone, ShowLocation makes a fresh copy instead of returning the old one.
void LevelMap::RemoveLocation(const MapLocation& location) { locationsList.erase(location.number); }

int LevelMap::IsVisible(const Object& joint) const {
  const float y = mapCamera->WorldToScreen(joint.position()).y;
  if (y < -spawnOffset) return 1;
  return y >= Screen::Size().y + spawnOffset ? -1 : 0;
}

MapLocation* LevelMap::ShowNextLocation(const MapLocation& location) {
  return ShowLocation(location.number + 1);
}

MapLocation* LevelMap::ShowPreviuosLocation(const MapLocation& location) {
  return ShowLocation(location.number - 1);
}

MapLocation* LevelMap::ShowLocation(int number) {
  if (number < 0 || number >= static_cast<int>(locations.size())) return nullptr;
  if (const auto live = locationsList.find(number); live != locationsList.end()) {
    return live->second;
  }
  const MapLocation& original = *locations[number];
  Object& made = Scene::Current().Instantiate(original.object().name, original.buildCopy, content);
  made.localPosition = {0, BottomOf(number), 0};
  auto& copy = made.Require<MapLocation>();
  // AddLocation files the copy under this number, and the copy's OnStart uses it to work out which
  // levels its buttons get.
  copy.number = number;
  AddLocation(copy);
  return &copy;
}

}  // namespace lollimar
