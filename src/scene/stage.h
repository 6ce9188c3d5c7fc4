// What the builders of the scene work on: places for managers and panels, and the list of pages.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/scene.h"
#include "engine/data/json.h"
#include "scene/game_scene.h"

namespace lollimar {

class CPanel;
class Rect;
class Text;

// Cameras and canvases are drawn from the lowest depth up.
namespace Depth {
inline constexpr int kBackdropCanvas = -10;
inline constexpr int kWorld = 0;  // the board's camera and the map's
inline constexpr int kMainCanvas = 10;
inline constexpr int kAboveInterface = 20;
}  // namespace Depth

// Where a panel lies, back to front. Only Backdrop is behind the board and the map.
enum class Tier { Backdrop, Hud, Dimmer, Popup, Cover, Top };
// What stands behind a page. With Either, whichever was there stays.
enum class Scenery { None, Map, Field, Either };
enum class Entrance { Instant, Fade, Pop };

struct PageSpec {
  std::string name;
  Scenery scenery = Scenery::None;
  std::vector<std::string> panels;  // beside the scenery's
  std::vector<std::string> ignoring;
  bool dimmed = false;  // darkens the scenery and keeps the pointer from it
  std::string soundtrack = "-";
  std::optional<float> timeScale = 1.0F;  // none leaves it as it is
};

struct Popup {
  Object& panel;  // carries the CPanel
  Object& card;   // put the contents here; kCardWidth wide, with the origin at its centre
  Text& title;
};
inline constexpr float kCardWidth = 400;
// The panel that a dimmed page shows.
inline constexpr const char* kDimmer = "Dimmer";

class Stage {
 public:
  Stage(Scene& theScene, SceneSetup theSetup);

  Scene& scene;
  const SceneSetup setup;

  // A file of data/.
  Json Data(const std::filesystem::path& file) const { return Json::Load(setup.dataFolder / file); }

  // A component on an object of its own. Managers are created and started in the order of adding.
  template <class T>
  T& AddManager(std::string name) {
    return managers_.AddChild(std::move(name)).Add<T>();
  }
  // A component that an earlier builder added, for wiring.
  template <class T>
  T& Find() const {
    return *Handle<T>(scene.FindFirst<T>(Object::Among::All));
  }

  // A hidden panel that fills the screen. One that belongs to a scenery shows on all its pages.
  Object& AddPanel(const std::string& name, Tier tier, Entrance entrance = Entrance::Instant,
                   Scenery partOf = Scenery::None);
  // Makes part of a panel a panel of its own, hidden at first, so that a page can leave the rest of
  // the panel showing without it.
  void AddPanelPart(Object& part, const std::string& name, Entrance entrance = Entrance::Instant);
  // A panel holding a card with a title ribbon, which shrinks to fit small screens. Cards up to 500
  // high are shown at full size in landscape. It keeps clear of the banner of the page of its name.
  Popup AddPopup(const std::string& name, const std::string& titleTerm, float cardHeight);
  void AddPage(PageSpec page) { pages_.push_back(std::move(page)); }
  // The usual page: the popup of the same name over dimmed scenery.
  void AddPopupPage(const std::string& name, Scenery scenery,
                    std::optional<float> timeScale = 1.0F);

  Object& panel(const std::string& name) const;
  Object& tier(Tier which) const { return *tiers_.at(which); }
  Rect& canvas() const;

  // Adds the screen manager. It comes last, so that every other component has started by the time
  // the first page shows.
  void Finish(const std::string& defaultPage);

 private:
  std::vector<Handle<CPanel>> Panels(const std::vector<std::string>& names) const;

  Object& managers_;
  Object& backdrop_;
  Object& canvas_;
  std::map<Tier, Object*> tiers_;
  std::map<std::string, CPanel*> panels_;
  std::map<Scenery, std::vector<std::string>> sceneryPanels_;
  std::vector<PageSpec> pages_;
};

}  // namespace lollimar
