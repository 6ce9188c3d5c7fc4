// What the monkey does with its hands.
#pragma once

#include "playtest/game.h"
#include "playtest/monkey/dice.h"

namespace lollimar::playtest {

// The next thing for a player who wants to win levels: choose one, make a move, buy a continue.
void PlayOn(Game& game, Dice& dice);
// Taps any button that is in reach, once the page has come to rest.
void LookAround(Game& game, Dice& dice);
// Anything at all, whatever the page and whether or not it has come to rest.
void DoSomethingWild(Game& game, Dice& dice);

}  // namespace lollimar::playtest
