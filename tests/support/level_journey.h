// A journey whose level 1 is drawn in the legend of board_legend.h, as in Play({"r r g r"}).
#pragma once

#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "support/board_legend.h"
#include "support/journey.h"

namespace lollimar {

class Chip;
class SessionAssistant;
class UserProfile;

class LevelJourney : public Journey {
 protected:
  using Rows = Drawing;

  // `members` is the JSON text of further members. The level has 10 moves, and star scores that
  // are out of reach, unless they say otherwise.
  void Design(const Rows& rows, const std::string& members = {});
  // Designs the level, starts the game and enters it. A strip above the rows holds a spare move,
  // so that the board is never shuffled.
  void Play(Rows rows, const std::string& members = {});
  // From the map to the board at rest.
  void Enter(int level = 1);
  // "X Y SIDE", and waits for the board to come to rest.
  void Swipe(const std::string& move);

  static SessionAssistant& session();
  static UserProfile& profile();
  static Chip* ChipAt(int x, int y);
};

}  // namespace lollimar
