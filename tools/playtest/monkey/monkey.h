// A player with no plan and no patience, in a world where everything fails now and then.
//
// It plays in spells, some calm enough to win levels and some frantic. Between them it may look for
// the way back to the map, close the game or have it killed, and start it again.
#pragma once

#include <iosfwd>
#include <optional>
#include <set>
#include <string>

#include "playtest/game.h"
#include "playtest/monkey/dice.h"
#include "playtest/monkey/watch.h"

namespace lollimar::playtest {

class Monkey {
 public:
  // The same set-up gives the same play.
  explicit Monkey(GameSetup setup);

  // Plays on until that much game time has passed since it began. Throws a Failure that names the
  // first violation.
  void PlayUntil(double minutes);
  // Fails when there is no way back to the map.
  void GoHome();

  const Watch& watch() const { return watch_; }

 private:
  void Launch();
  void PlaySpell(double lastMinute);
  void EndSpell();

  GameSetup setup_;
  Dice dice_;
  Watch watch_;
  std::set<std::string> pagesLeft_;  // from which the way back to the map has been tried
  std::optional<Game> game_;
};

// `playtest monkey`: one line of JSON. Returns whether there was no violation.
bool RunMonkey(const GameSetup& setup, double minutes, std::ostream& results);

}  // namespace lollimar::playtest
