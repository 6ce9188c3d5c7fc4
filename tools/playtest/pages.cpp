/*
 * Finds and taps buttons as a finger would. A button counts only if a press at one of nine probed
 * points would reach that very widget, and FindButton and ButtonNames share this test, so a name
 * that is listed can also be tapped at that moment. Tap does not wait by itself; AwaitPanels and
 * Settle let the game run until it is calm.
 */
#include "playtest/pages.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/data/strings.h"
#include "engine/services/screen.h"
#include "engine/ui/rect.h"
#include "engine/ui/widgets.h"
#include "playtest/levels.h"
#include "shell/screens/cpanel.h"
#include "shell/screens/ui_assistant.h"

namespace lollimar::playtest {
namespace {

constexpr double kStillSeconds = 1;

std::vector<PointerHandler*> ActiveButtons() {
  std::vector<PointerHandler*> handlers = Scene::Current().FindAll<PointerHandler>();
  std::erase_if(handlers, [](PointerHandler* handler) {
    const auto* slider = dynamic_cast<Slider*>(handler);
    // A slider stays only while it is interactable; any other handler stays only if it is a Button
    // or derives from it.
    return slider != nullptr ? !slider->interactable : dynamic_cast<Button*>(handler) == nullptr;
  });
  return handlers;
}

bool Moving() { return *CPanel::uiAnimation > 0 || BoardInMotion(); }

}  // namespace

const std::string& CurrentPage() { return UIAssistant::main->GetCurrentPage(); }

std::optional<Vec2> PressPoint(const PointerHandler& widget) {
  const Rect* rect = widget.object().rect();
  if (rect == nullptr) return std::nullopt;
  const Box screen{{0, 0}, Screen::Size()};
  const Box box = rect->WorldBox();
  // The middle first, then around it, since a widget may be partly covered or off the screen.
  for (const float y : {0.5F, 0.2F, 0.8F}) {
    for (const float x : {0.5F, 0.2F, 0.8F}) {
      // For a box at (100, 200) of size 50 by 40 the points are (125, 220), (110, 220), (140,
      // 220), and then the rows at y 208 and 232.
      const Vec2 point = box.min + box.size() * Vec2(x, y);
      if (screen.Contains(point) && PointerHandler::At(point) == &widget) return point;
    }
  }
  return std::nullopt;
}

std::optional<Vec2> FindButton(const std::string& name) {
  for (const PointerHandler* button : ActiveButtons()) {
    if (button->object().name != name) continue;
    // Several objects may bear the name, so a covered one is passed over and the search goes on.
    if (const std::optional<Vec2> point = PressPoint(*button)) return point;
  }
  return std::nullopt;
}

std::vector<std::string> ButtonNames() {
  std::vector<std::string> names;
  for (const PointerHandler* button : ActiveButtons()) {
    const std::string& name = button->object().name;
    if (std::ranges::count(names, name) == 0 && PressPoint(*button)) names.push_back(name);
  }
  return names;
}

void Tap(Game& game, const std::string& name) {
  const std::optional<Vec2> point = FindButton(name);
  if (!point) {
    throw Failure(fmt::format("no button {} on the page {}, which shows: {}", name, CurrentPage(),
                              JoinText(ButtonNames(), ", ")));
  }
  game.TapAt(*point);
}

void AwaitPanels(Game& game) {
  game.WaitUntil("the panels", [] { return *CPanel::uiAnimation == 0; });
}

void Settle(Game& game) {
  double lastMoved = Time::Unscaled();
  game.WaitUntil("the game to settle", [&lastMoved] {
    // Each motion starts the second afresh: if the last one is seen at 3.4, the wait ends at about
    // 4.4. A game that is still from the outset also waits the full second.
    if (Moving()) lastMoved = Time::Unscaled();
    return Time::Unscaled() - lastMoved >= kStillSeconds;
  });
}

}  // namespace lollimar::playtest
