#include "shell/map/map_location.h"

#include "board/field/content_assistant.h"
#include "board/levels/level.h"
#include "board/view/field_area.h"
#include "engine/core/log.h"
#include "shell/map/level_button.h"
#include "shell/map/level_map.h"
#include "shell/screens/ui_assistant.h"

namespace lollimar {
namespace {

constexpr std::string_view kSpotFolder = "Buttons";

// A location that has left the screen lingers until the end of the step.
bool Present(const MapLocation* location) {
  return location != nullptr && !location->object().doomed();
}

}  // namespace

void MapLocation::OnStart() {
  const bool isTemplate = buildCopy != nullptr;
  if (isTemplate) return;
  OnPositionChanged();
  if (Present(this)) CreateButtons();
}

void MapLocation::ApplyBackground() const {
  FieldBackground::background = background;
  UIAssistant::onScreenResize.Send();
}

int MapLocation::GetLevelCount() const {
  const Object* folder = object().Find(kSpotFolder);
  return folder != nullptr ? static_cast<int>(folder->children().size()) : 0;
}

Object* MapLocation::Spot(int index) const {
  return index < GetLevelCount() ? object().Find(kSpotFolder)->children().at(index) : nullptr;
}

float MapLocation::Height() const { return nextLocationConnector->localPosition.y; }

void MapLocation::OnPositionChanged() {
  LevelMap* map = LevelMap::main;
  if (map == nullptr || !Present(this)) return;
  const int lower = map->IsVisible(*previousLocationConnector);
  const int upper = map->IsVisible(*nextLocationConnector);
  // A quick drag can carry a joint right across the band in one step, so a joint that has passed
  // the band calls the neighbour in as well as one inside it.
  if (upper >= 0 && !Present(nextLocation)) nextLocation = map->ShowNextLocation(*this);
  if (lower <= 0 && !Present(previousLocation)) previousLocation = map->ShowPreviuosLocation(*this);
  if (lower == upper && lower != 0) {
    map->RemoveLocation(*this);
    object().Destroy();
  }
}

void MapLocation::CreateButtons() {
  const Object* folder = object().Find(kSpotFolder);
  if (folder == nullptr) {
    Log::Error("I can't find Buttons folder");
    return;
  }
  int level = LevelMap::main->locationLevelNumber.at(number);
  for (Object* spot : folder->children()) {
    if (!Level::all->contains(++level)) return;
    auto& button =
        ContentAssistant::main->GetItemUnder(LevelButton::kName, *spot)->Require<LevelButton>();
    button.level = level;
    button.Initialize();
  }
}

}  // namespace lollimar
