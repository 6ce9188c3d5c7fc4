// What the monkey does with its hands.
#pragma once

#include "playtest/game.h"
#include "playtest/monkey/dice.h"

namespace lollimar::playtest {

// What a player might well do on the page that is open: start a level, make a move, tap a button.
void DoSomethingSensible(Game& game, Dice& dice);
// Anything at all, whatever the page and whether or not it has come to rest.
void DoSomethingWild(Game& game, Dice& dice);

}  // namespace lollimar::playtest
