// The running game's pages and the buttons on them, as a player finds them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "playtest/game.h"

namespace lollimar {
class PointerHandler;
}

namespace lollimar::playtest {

const std::string& CurrentPage();

// A point on the screen where a press would reach the widget; empty when it is covered or outside.
std::optional<Vec2> PressPoint(const PointerHandler& widget);
// The same for the first button, toggle or slider on an object of that name.
std::optional<Vec2> FindButton(const std::string& name);
// The names that FindButton finds, each once, in the order of the scene.
std::vector<std::string> ButtonNames();

void Tap(Game& game, const std::string& name);

// Waits until no panel animates, which is when taps get through.
void AwaitPanels(Game& game);
// Waits until nothing has been on the move for a second.
void Settle(Game& game);

}  // namespace lollimar::playtest
