// What scrolls: the map's areas, made from data/map.json, and the button of a level.
#include "engine/animation/animator.h"
#include "play/displays/score_stars.h"
#include "scene/kit.h"
#include "scene/map/level_faces.h"
#include "scene/map/map_page.h"
#include "scene/stage.h"
#include "shell/map/level_button.h"
#include "shell/map/level_map.h"
#include "shell/map/map_location.h"
#include "shell/map/map_widgets.h"
#include "social/friends/avatars.h"

namespace lollimar {
namespace {

// Builds the scrolling map inside a panel. AddLevelMap registers BuildLevelButton as the template
// for level buttons, then reads the entries of map.json into Areas and has BuildArea turn each
// into a MapLocation under an inactive parent. A location keeps a closure with its own Area, so a
// further copy is built again from the data. Child is where positions given in art units become
// world units, and the area and button builders rely on it.
constexpr float kGlideFriction = 45;
constexpr float kButtonScale = 1.32F;
constexpr Vec2 kButtonReach{1.15F, 1.15F};

// Back to front.
enum Order { kLand, kHalo, kFace, kLettering, kMascot, kPortrait, kPortraitFrame };

struct Area {
  Sprite picture;
  Sprite background;
  std::vector<Vec2> spots;  // in art units from the picture's bottom left corner
  // Set by AddLevelMap after reading, since an entry does not tell its own place in the list.
  bool last = false;
};

// Checks the entry while reading it: unknown keys, a picture that gives no sprite, a spot without
// exactly two values and an empty list of spots are each reported on the Json value concerned. The
// name is allowed here but read by AddLevelMap.
Area ReadArea(const Json& json) {
  json.AllowOnly({"name", "picture", "background", "spots"});
  Area area{json["picture"].AsString(), json["background"].AsString()};
  if (!area.picture) json["picture"].Expected("the name of a picture");
  for (const Json& spot : json["spots"].Items()) {
    const std::vector<Json> xy = spot.Items();
    if (xy.size() != 2) spot.Expected("[x, y]");
    area.spots.emplace_back(xy[0].AsFloat(), xy[1].AsFloat());
  }
  if (area.spots.empty()) json["spots"].Expected("at least one spot");
  return area;
}

// Only the position is converted from art units. The scale is passed on as it is, and it also
// multiplies the offsets of everything placed below the child.
Object& Child(Object& parent, std::string name, Vec2 artPosition, float scale = 1) {
  Object& child = parent.AddChild(std::move(name));
  child.localPosition = Vec3(artPosition / kArtUnitsPerWorldUnit, 0);
  child.localScale = {scale, scale, 1};
  return child;
}

SpriteRenderer& Draw(Object& object, Sprite sprite, Order order) {
  return object.Add<SpriteRenderer>(std::move(sprite), "Default", order);
}

Text& Lettering(Object& parent, Vec2 artPosition, Vec2 size, const kit::TextStyle& style) {
  // The holder shrinks its content to world units, so the label inside can give its box and font
  // size in art units.
  Object& holder = Child(parent, "Lettering", artPosition, 1 / kArtUnitsPerWorldUnit);
  Text& text = kit::Label(holder, "Text", "", {0, 0}, size, style);
  text.sortingOrder = kLettering;
  return text;
}

// Fills an empty object, be it the first location or a copy made through buildCopy. The origin is
// the middle of the picture's lower edge.
MapLocation& BuildArea(Object& object, const Area& area) {
  const Vec2 size = area.picture.size();
  // A hair too tall, so that rounding never opens a seam between two areas.
  Draw(Child(object, "Land", {0, size.y / 2}), area.picture, kLand).object().localScale.y = 1.001F;
  Object& spots = object.AddChild("Buttons");
  // Spots count from the left corner, the object from the middle: in a picture 1000 wide, a spot
  // at x 300 lands at -200.
  for (const Vec2 spot : area.spots) Child(spots, "Spot", spot - Vec2(size.x / 2, 0), kButtonScale);

  auto& location = object.Add<MapLocation>();
  location.previousLocationConnector = Child(object, "LowerJoint", {0, 0});
  // The joint uses the picture's true height and not the stretched one, so the land reaches a
  // little past it and overlaps its neighbour.
  location.nextLocationConnector = Child(object, "UpperJoint", {0, size.y});
  location.background = area.background;
  if (area.last) {
    Text& text = Lettering(object, {0, size.y - 205}, {860, 170}, kit::kOverArt.Sized(46));
    text.object().Add<MoreLevelsComing>();
  }
  return location;
}

ClipPtr Hop() {
  // The object is back down at 0.6 s, squashed to 0.93 at 0.7 s, upright at 0.9 s, and rests until
  // the loop restarts at 1.2 s.
  return ClipBuilder(1.2F)
      .Track("", Property::Y, {{0, 0}, {0.3F, 0.1F, Ease::Out}, {0.6F, 0, Ease::In}})
      .Track("", Property::ScaleY, {{0, 1}, {0.6F, 1}, {0.7F, 0.93F}, {0.9F, 1}})
      .Loop()
      .Build();
}

// Marks the player's level: rays behind the button and the mascot on top of it.
Object& AddHighlight(Object& button) {
  Object& highlight = button.AddChild("Highlight");
  highlight.SetActive(false);
  Object& rays = Child(highlight, "Rays", {0, 0}, 0.52F);
  Draw(rays, "ui/rays", kHalo);
  kit::PlayWhenShown(rays, kit::Spin(14));
  // Hop sets the mascot's own Y and vertical scale, starting from 0 and 1. The offset and the 0.58
  // therefore belong to the perch, where the clip can't overwrite them.
  Object& mascot = Child(highlight, "Perch", {-8, 82}, 0.58F).AddChild("Mascot");
  Draw(mascot, "ui/mascot_happy", kMascot);
  kit::PlayWhenShown(mascot, Hop());
  return highlight;
}

// Beside the button, since the mascot may be on top of it.
PlayerAvatar& AddAvatar(Object& button) {
  Object& frame = Child(button, "Avatar", {-60, 14}, 1.05F);
  frame.SetActive(false);
  auto& avatar = frame.Add<PlayerAvatar>();
  avatar._frameMale = "ui/avatar_frame";
  avatar._frameFemale = "ui/avatar_frame_pink";
  avatar._frameFriends = "ui/avatar_frame_friend";
  Draw(frame, avatar._frameMale, kPortraitFrame);
  // The face starts without a picture. It shares its order with the placeholder, and both lie
  // under the frame, which covers their edges.
  avatar.playerFaceSR = Draw(frame.AddChild("Face"), {}, kPortrait);
  avatar.camomile = Draw(frame.AddChild("NoFace"), "ui/avatar_placeholder", kPortrait).object();
  return avatar;
}

void BuildLevelButton(Object& object) {
  object.tag = LevelButton::kName;
  object.Add<HitArea>(kButtonReach);
  auto& animator = object.Add<Animator>();
  // Keeps the pulse running at its own pace when the game's time is slowed or stopped.
  animator.unscaledTime = true;
  // The track finds the face by its name, so the child added below must stay "BG". It ends on the
  // scale it began with, which makes the loop seamless.
  animator.AddClip(LevelButton::kPulseClip,
                   ClipBuilder(1.2F)
                       .Track("BG", Property::Scale, {{0, 1.04F}, {0.6F, 1.16F}, {1.2F, 1.04F}})
                       .Loop()
                       .Build());

  auto& button = object.Add<LevelButton>();
  Object& face = object.AddChild("BG");
  face.Add<LevelButtonLocker>();
  button.background = Draw(face, {}, kFace);
  button.level_number = Lettering(face, {0, 1}, {62, 52}, kit::kOverArt.Sized(29));
  button.locked_sprite = "ui/level_locked";
  // The two lists run in parallel: the same index in both stands for one kind of level.
  for (const LevelFace& each : kLevelFaces) {
    button.targets.push_back(each.target);
    button.sprites.emplace_back(each.button);
  }
  button.highlight = AddHighlight(object);
  button.avatar = AddAvatar(object);

  Object& badge = Child(object, "Stars", {0, -46}, 0.92F);
  Draw(badge, {}, kLettering);
  button.stars = badge.Add<ScoreStarFromMemory>();
  button.stars->oneStar = "ui/stars_1";
  button.stars->twoStar = "ui/stars_2";
  button.stars->threeStar = "ui/stars_3";
}

}  // namespace

void AddLevelMap(Stage& stage, Object& panel) {
  stage.scene.AddTemplate(LevelButton::kName, BuildLevelButton);
  auto& map = panel.Add<LevelMap>();
  map.friction = kGlideFriction;

  Object& templates = stage.scene.NewObject("MapLocations");
  // Switched off before any area is added, so that none becomes active while it is being built.
  templates.SetActive(false);
  const Json list = stage.Data("map.json")["areas"];
  const std::vector<Json> areas = list.Items();
  if (areas.empty()) list.Expected("at least one area");
  for (const Json& json : areas) {
    Area area = ReadArea(json);
    // Compares addresses, which works because json refers into areas. With a copy as the loop
    // variable, no area would ever be the last.
    area.last = &json == &areas.back();
    MapLocation& location = BuildArea(templates.AddChild(json["name"].AsString()), area);
    // Captured by value, since the local Area is gone after this turn of the loop. Its last flag
    // is set by now, so copies of the last area get the closing text too.
    location.buildCopy = [area](Object& copy) { BuildArea(copy, area); };
    map.locations.emplace_back(location);
  }
}

}  // namespace lollimar
