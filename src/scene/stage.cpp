/*
 * Builds the frame that the scene's builders fill: a parent for managers that outlives scene
 * changes, two canvases, and a full-screen layer for each tier. Panels are registered by name as
 * they are added, and pages are queued with those names as plain strings. Finish alone turns the
 * names into handles and passes the pages to the UIAssistant. A page may therefore be added before
 * its panels, but every panel it names must exist when Finish runs, or Panels throws.
 */
#include "scene/stage.h"

#include <stdexcept>

#include "engine/animation/animator.h"
#include "scene/kit.h"
#include "shell/audio/audio_assistant.h"
#include "shell/screens/cpanel.h"
#include "shell/screens/resizers.h"
#include "shell/screens/ui_assistant.h"
#include "shell/startup/singleton.h"

namespace lollimar {
namespace {

constexpr float kShowSeconds = 0.26F;
constexpr float kHideSeconds = 0.14F;
// What the ribbon and the close button take beyond the card.
constexpr Vec2 kCardOverhang{30, 46};

Object& NewCanvas(Scene& scene, std::string name, int depth) {
  Object& object = scene.NewObject(std::move(name));
  object.Add<Rect>();
  object.Add<Canvas>().depth = depth;
  object.Add<UICanvasRresizer>();
  return object;
}

void AddEntrance(CPanel& panel, Entrance entrance) {
  ClipBuilder show(kShowSeconds);
  ClipBuilder hide(kHideSeconds);
  // The fade in takes only 0.14 s, while a pop goes on scaling until 0.26 s, so a popup is fully
  // opaque before it settles.
  show.Track("", Property::Opacity, {{0, 0}, {kHideSeconds, 1, Ease::Out}});
  hide.Track("", Property::Opacity, {{0, 1}, {kHideSeconds, 0, Ease::In}});
  if (entrance == Entrance::Pop) {
    show.Track("", Property::Scale, {{0, 0.75F}, {kShowSeconds, 1, Ease::OutBack}});
    hide.Track("", Property::Scale, {{0, 1}, {kHideSeconds, 0.85F, Ease::In}});
  }
  // The panel and its Animator must agree on these names. An Instant panel skips this function, so
  // it gets neither names nor an Animator here.
  panel.show = "Show";
  panel.hide = "Hide";
  panel.object()
      .Add<Animator>()
      .AddClip(panel.show, show.Build())
      .AddClip(panel.hide, hide.Build());
}

// Sounds as its panel opens.
class OpeningSound : public Component {
  void OnEnable() override { AudioAssistant::Shot("PanelOpen"); }
};

}  // namespace

Stage::Stage(Scene& theScene, SceneSetup theSetup)
    : scene(theScene),
      setup(std::move(theSetup)),
      managers_(scene.NewObject("Managers")),
      backdrop_(NewCanvas(scene, "BackdropCanvas", Depth::kBackdropCanvas)),
      canvas_(NewCanvas(scene, "Canvas", Depth::kMainCanvas)) {
  managers_.Add<PersistAcrossScenes>();
  tiers_[Tier::Backdrop] = &backdrop_;
  // The children are made in this order, which puts them back to front. Backdrop is missing
  // because it has a canvas of its own, at depth -10 rather than 10.
  for (const Tier each : {Tier::Hud, Tier::Dimmer, Tier::Popup, Tier::Cover, Tier::Top}) {
    tiers_[each] = &kit::Fill(canvas_, "Tier");
  }
  kit::Shade(AddPanel(kDimmer, Tier::Dimmer, Entrance::Fade), kit::kDusk);
}

void Stage::AddPanelPart(Object& part, const std::string& name, Entrance entrance) {
  part.SetActive(false);
  auto& added = part.Add<CPanel>();
  if (entrance != Entrance::Instant) AddEntrance(added, entrance);
  // emplace keeps the first entry and returns false for a repeated name, so a clash stops the
  // build instead of silently replacing a panel.
  if (!panels_.emplace(name, &added).second) throw std::logic_error("Two panels named " + name);
}

Object& Stage::AddPanel(const std::string& name, Tier where, Entrance entrance, Scenery partOf) {
  Object& object = kit::Fill(tier(where), name);
  AddPanelPart(object, name, entrance);
  // A Map panel is filed twice: under Map, for the pages that show the map, and under Either,
  // which gathers the panels of all sceneries.
  if (partOf != Scenery::None) {
    sceneryPanels_[partOf].push_back(name);
    sceneryPanels_[Scenery::Either].push_back(name);
  }
  return object;
}

Popup Stage::AddPopup(const std::string& name, const std::string& titleTerm, float cardHeight) {
  Object& object = AddPanel(name, Tier::Popup, Entrance::Pop);
  // The panel is already inactive here, so the sound waits until the panel is shown.
  object.Add<OpeningSound>();
  Object& frame = kit::Node(object, "Frame", {0, 0}, {0, 0});
  auto& resizer = frame.Add<PopupResizer>();
  resizer.rootCanvas = canvas();
  // The popup's name doubles as the name of its page, so the two have to match, as AddPopupPage
  // makes sure.
  resizer.page = name;

  const Vec2 size(kCardWidth, cardHeight);
  // The fitted area includes the overhang, so the ribbon and the close button shrink along with
  // the card. A card 400 high gives an area of 430 by 446.
  Object& fitted = kit::Node(frame, "Fitted", {0, 0}, size + kCardOverhang);
  fitted.Add<ScaleToFit>();
  Object& card = kit::Picture(fitted, "Card", "ui/panel", {0, -14}, size).object();
  Object& ribbon =
      kit::Picture(card, "Ribbon", "ui/ribbon", {0, -6}, {330, 72}, Anchor::kTop).object();
  Text& title = kit::Label(ribbon, "Title", Translate(titleTerm), {0, 5}, {226, 44}, kit::kTitle);
  return {object, card, title};
}

void Stage::AddPopupPage(const std::string& name, Scenery scenery, std::optional<float> timeScale) {
  AddPage(
      {.name = name, .scenery = scenery, .panels = {name}, .dimmed = true, .timeScale = timeScale});
}

// Going through Panels makes an unknown name throw before front() is reached.
Object& Stage::panel(const std::string& name) const { return Panels({name}).front()->object(); }

Rect& Stage::canvas() const { return *canvas_.rect(); }

std::vector<Handle<CPanel>> Stage::Panels(const std::vector<std::string>& names) const {
  std::vector<Handle<CPanel>> found;
  for (const std::string& name : names) {
    if (!panels_.contains(name)) throw std::logic_error("No panel is named " + name);
    found.emplace_back(panels_.at(name));
  }
  return found;
}

// Call it once. It appends scenery panels and the dimmer to the stored page specs themselves, so a
// second call would list them twice.
void Stage::Finish(const std::string& defaultPage) {
  // Made after the tiers, the shield is the last child so far and lies over all of them.
  Object& shield = kit::Fill(canvas_, "TapShield");
  shield.Add<Image>();
  shield.Add<TapShield>();

  auto& ui = canvas_.Add<UIAssistant>();
  ui.UImodules = {backdrop_};
  for (PageSpec& page : pages_) {
    const std::vector<std::string>& behind = sceneryPanels_[page.scenery];
    // A Map or Field page shows its scenery's panels as its own. A page with Either ignores them
    // all instead, so whichever is showing stays. None has an empty list, and nothing is added.
    auto& list = page.scenery == Scenery::Either ? page.ignoring : page.panels;
    list.insert(list.end(), behind.begin(), behind.end());
    if (page.dimmed) page.panels.emplace_back(kDimmer);
    // A missing time scale becomes setTimeScale false, and the 1 merely fills the field. A scale
    // of 0 does count as a value and is set.
    ui.pages.push_back({.name = page.name,
                        .panels = Panels(page.panels),
                        .ignoring_panels = Panels(page.ignoring),
                        .soundtrack = page.soundtrack,
                        .default_page = page.name == defaultPage,
                        .setTimeScale = page.timeScale.has_value(),
                        .timeScale = page.timeScale.value_or(1)});
  }
}

}  // namespace lollimar
