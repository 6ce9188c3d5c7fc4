/*
 * Builds the draw list for a frame by walking the object tree once for each live view, from the
 * lowest depth up. A camera first collects the graphics of its layer, then sorts and draws them;
 * any other view draws its own subtree directly in tree order. Views enter the shared list when
 * they are created, and both fitting and drawing read that list. Opacity and transforms are
 * accumulated on the way down the tree.
 */
#include "engine/graphics/frame.h"

#include <algorithm>
#include <tuple>

#include "engine/core/scene.h"
#include "engine/core/scene_static.h"
#include "engine/graphics/graphic.h"
#include "engine/services/screen.h"
#include "engine/ui/rect.h"

namespace lollimar {
namespace {

SceneStatic<std::vector<Handle<View>>> views;

struct WorldGraphic {
  const Graphic* graphic;
  Affine transform;
  float opacity;
};

bool IsCanvas(const Object& object) { return object.rect() != nullptr && object.Get<Canvas>(); }

// Gathers rather than draws, because sorting needs the whole set. The layer, transform and opacity
// are handed down, so a child without a layer belongs to its parent's.
void Collect(const Object& object, const Camera& camera, std::string_view layer,
             const Affine& parent, float opacity, std::vector<WorldGraphic>& into) {
  opacity *= object.opacity;
  // Leaves out the whole subtree, not just this object. Canvases are skipped since they are views
  // themselves and are drawn by DrawInterface.
  if (!object.activeSelf() || opacity <= 0 || IsCanvas(object)) return;
  if (!object.layer.empty()) layer = object.layer;
  const Affine transform = parent * object.LocalTransform();
  if (layer == camera.layer) {
    for (const Graphic* graphic : object.graphics()) {
      if (graphic->live()) into.push_back({graphic, transform, opacity});
    }
  }
  for (const Object* child : object.children()) {
    Collect(*child, camera, layer, transform, opacity, into);
  }
}

void DrawCamera(const Camera& camera, platform::DrawList& frame) {
  // A camera with a clear colour discards what lower views have already added to the frame.
  if (camera.clearColor) {
    frame.commands.clear();
    frame.background = *camera.clearColor;
  }
  std::vector<WorldGraphic> seen;
  Collect(Scene::Current().root(), camera, {}, {}, 1, seen);
  // The sort must be stable: graphics equal in layer and order keep the tree order in which they
  // were collected.
  std::stable_sort(seen.begin(), seen.end(), [](const auto& a, const auto& b) {
    return std::tuple(a.graphic->sortingLayer(), a.graphic->sortingOrder) <
           std::tuple(b.graphic->sortingLayer(), b.graphic->sortingOrder);
  });
  const Affine worldToScreen = camera.WorldToScreenTransform();
  for (const WorldGraphic& each : seen) {
    each.graphic->Draw({frame, worldToScreen, each.transform, each.opacity, std::nullopt});
  }
}

// The part of `clip` that the rectangle covers, in the draw list's coordinates.
Box Narrowed(const std::optional<Box>& clip, const Rect& rect, Vec2 screen) {
  const Box outer = clip.value_or(Box{{0, 0}, screen});
  const Box box = rect.WorldBox();
  // World y runs up and the draw list's runs down, so the box's top edge becomes the smaller y: on
  // a screen 600 high, y from 100 to 250 becomes 350 to 500. Clamping makes a rectangle wholly
  // outside the clip collapse to an empty box instead of an inverted one.
  const auto inside = [&](float x, float yUp) {
    return Vec2(std::clamp(x, outer.min.x, outer.max.x),
                std::clamp(screen.y - yUp, outer.min.y, outer.max.y));
  };
  return {inside(box.min.x, box.max.y), inside(box.max.x, box.min.y)};
}

void DrawInterface(const Object& object, const Affine& parent, float opacity,
                   std::optional<Box> clip, platform::DrawList& frame) {
  opacity *= object.opacity;
  if (!object.activeSelf() || opacity <= 0) return;
  const Affine transform = parent * object.LocalTransform();
  for (const Graphic* graphic : object.graphics()) {
    if (graphic->live()) graphic->Draw({frame, {}, transform, opacity, clip});
  }
  if (const Rect* rect = object.rect(); rect != nullptr && rect->clipsChildren) {
    // Done after the object's own graphics, so only its children are cut. `clip` is a copy, which
    // leaves siblings unaffected.
    clip = Narrowed(clip, *rect, frame.size);
  }
  for (const Object* child : object.children()) {
    DrawInterface(*child, transform, opacity, clip, frame);
  }
}

}  // namespace

void View::OnCreate() {
  // Creation is the moment when handles to views that are gone get dropped; until then readers of
  // the list must pass over them.
  std::erase_if(*views, [](const Handle<View>& view) { return !view; });
  views->emplace_back(this);
  Fit();
}

std::vector<View*> ViewsByDepth() {
  std::vector<View*> live;
  for (View* view : *views) {
    if (view != nullptr && view->live()) live.push_back(view);
  }
  std::stable_sort(live.begin(), live.end(), [](View* a, View* b) { return a->depth < b->depth; });
  return live;
}

void FitCanvases() {
  for (View* view : *views) {
    if (view != nullptr) view->Fit();
  }
}

void DrawScene(platform::DrawList& frame) {
  // Fitting comes first, as it may change the transforms that drawing reads.
  FitCanvases();
  frame.size = Screen::Size();
  // The list is reused between frames, so a background set by an earlier camera has to be put back
  // to the default.
  frame.background = platform::DrawList().background;
  frame.commands.clear();
  for (const View* view : ViewsByDepth()) {
    if (const auto* camera = dynamic_cast<const Camera*>(view)) {
      DrawCamera(*camera, frame);
    } else {
      DrawInterface(view->object(), {}, 1, std::nullopt, frame);
    }
  }
}

platform::PicturePtr CaptureScreen() {
  platform::DrawList frame;
  DrawScene(frame);
  return Use<platform::Display>().Capture(frame);
}

}  // namespace lollimar
