#include "scene/field/field_layouts.h"

#include "board/view/field_area.h"
#include "board/view/game_camera.h"
#include "scene/kit.h"
#include "shell/layout/banner_room.h"
#include "shell/screens/page_names.h"

namespace lollimar {
namespace {

// A part of the screen, in shares of its size. What is put there shrinks when it has to.
struct Region {
  Vec2 anchorMin;
  Vec2 anchorMax;
  Insets margins;
  Vec2 contentsSize;
};

struct Regions {
  Region displays;
  Region controls;
  Region board;
};

// The board's margins leave room for its rim, and for the fixtures that stand out above and below.
// A handheld on its side keeps the portrait layout, which is why that one is given in shares.
constexpr Regions kPortrait{{{0, 0.79F}, {1, 1}, {6, 6, 6, 0}, {448, 164}},
                            {{0, 0}, {1, 0.125F}, {6, 0, 6, 6}, {448, 88}},
                            {{0, 0.125F}, {1, 0.79F}, {18, 18, 18, 22}, {}}};
constexpr Regions kSquare{{{0, 1}, {1, 1}, {6, 6, 6, -102}, {600, 96}},
                          {{0, 0}, {1, 0}, {6, -84, 6, 4}, {448, 88}},
                          {{0, 0}, {1, 1}, {18, 118, 18, 102}, {}}};
constexpr Regions kLandscape{{{0, 0}, {0, 1}, {10, 8, -174, 8}, {164, 480}},
                             {{1, 0}, {1, 1}, {-94, 8, 8, 8}, {86, 480}},
                             {{0, 0}, {1, 1}, {190, 22, 108, 26}, {}}};

// The level's page and the popups that open over it. The board and its controls stay put as they
// come and go, so they keep clear of the banner of any of them. The curtain that hides the level
// needs no room.
void KeepClearOfTheLevelsBanners(Object& object) {
  object.Add<BannerRoom>().pages = {Pages::kField, Pages::kPause, Pages::kNoMoreMoves,
                                    Pages::kYouWin, Pages::kYouLose};
}

const Regions& RegionsOf(Layout layout) {
  if (layout == Layout::Landscape) return kLandscape;
  return layout == Layout::Square ? kSquare : kPortrait;
}

Object& AddRegion(Object& parent, std::string name, const Region& region) {
  Object& object = kit::Fill(parent, std::move(name), region.margins);
  object.rect()->anchorMin = region.anchorMin;
  object.rect()->anchorMax = region.anchorMax;
  return object;
}

Object& AddPlace(Object& layoutRoot, std::string name, const Region& region) {
  Object& clear = kit::Fill(layoutRoot, "AboveBanner");
  KeepClearOfTheLevelsBanners(clear);
  Object& place =
      kit::Node(AddRegion(clear, "Region", region), std::move(name), {0, 0}, region.contentsSize);
  place.Add<ScaleToFit>();
  return place;
}

}  // namespace

Object& AddLayout(Object& panel, Layout layout) {
  auto& mask = kit::Fill(panel, "LayoutMask").Add<ScreenOrientationMask>();
  mask.screenOrientation = layout;
  Object& root = kit::Fill(mask.object(), "Layout");
  mask._childs = {root};
  return root;
}

Object& AddControlsPlace(Object& layoutRoot, Layout layout) {
  return AddPlace(layoutRoot, "Controls", RegionsOf(layout).controls);
}

Object& AddDisplaysPlace(Object& layoutRoot, Layout layout) {
  return AddPlace(layoutRoot, "Displays", RegionsOf(layout).displays);
}

void AddFieldArea(Object& layoutRoot, Layout layout) {
  Object& area = AddRegion(layoutRoot, "FieldArea", RegionsOf(layout).board);
  if (layout == Layout::Square) area.rect()->anchoredPosition -= GameCamera::kSquareNudge;
  KeepClearOfTheLevelsBanners(area);
  area.Add<FieldArea>().parent = layoutRoot.parent();
}

}  // namespace lollimar
