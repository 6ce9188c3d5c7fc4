// A player who thinks for a moment and then makes the move that the game itself rates highest.
#pragma once

#include <iosfwd>

#include "play/matching/solution.h"
#include "playtest/game.h"

namespace lollimar::playtest {

// The board is in view and at rest, and a swipe would count.
bool BoardTakesInput();
void MakeMove(Game& game, const Move& move);
void MakeBestMove(Game& game);

// Unlocks a level and starts it, without going by the map.
void StartLevel(Game& game, int level);

// Plays the level that has been started until it is won or lost, or a continue is offered. Fails
// on a board where nothing happens any more.
void Autoplay(Game& game);

struct BotPlan {
  int firstLevel = 1;
  int lastLevel = 0;      // 0 for the last there is
  int games = 1;          // on each level
  bool details = false;   // adds what tools/balance reads to each result
  bool overtime = false;  // a game that runs out gets its limit once more
};

// `playtest bot`: a line of JSON for each game. Every game is a new player's, and depends on the
// seed, its level and its number alone. Returns whether none met an error or the watchdog.
bool RunBot(const GameSetup& setup, const BotPlan& plan, std::ostream& results);

}  // namespace lollimar::playtest
