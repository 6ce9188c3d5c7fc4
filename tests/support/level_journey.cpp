/*
 * Turns a drawn board into the file for level 1 and brings the player onto it. Play pads the
 * drawing, then runs Design, Start and Enter in that order, since the file must exist before the
 * launch.
 */
#include "support/level_journey.h"

#include <algorithm>

#include "board/field/slot.h"
#include "play/session_assistant.h"
#include "profile/profile_assistant.h"

namespace lollimar {
namespace {

constexpr const char* kDefaults = R"({"levelUID": "drawn", "limit": 10,
  "firstStarScore": 100000, "secondStarScore": 200000, "thirdStarScore": 300000})";

}  // namespace

void LevelJourney::Design(const Rows& rows, const std::string& members) {
  SetFirstLevel(DrawnLevel(rows, kDefaults, members));
}

void LevelJourney::Play(Rows rows, const std::string& members) {
  // Swapping the last two cells of the strip gives "p p p o", the spare move.
  rows.insert(rows.begin(), {"p p o p", "."});
  std::size_t width = 0;
  for (const std::string& row : rows) width = std::max(width, DrawnCells(row).size());
  for (std::string& row : rows) {
    // Rows must be equally wide: with "r r g r r" below it, the strip becomes "p p o p .".
    for (std::size_t cells = DrawnCells(row).size(); cells < width; ++cells) row += " .";
  }
  Design(rows, members);
  Start();
  Enter();
}

void LevelJourney::Enter(int level) {
  Do("give live 5");
  Do("level " + std::to_string(level));
  // Do returns at once, so the page must settle before its Start button can be tapped.
  Settle();
  Tap("Start");
}

void LevelJourney::Swipe(const std::string& move) {
  Do("swipe " + move);
  Settle();
}

SessionAssistant& LevelJourney::session() { return *SessionAssistant::main; }

UserProfile& LevelJourney::profile() { return *ProfileAssistant::main->local_profile; }

Chip* LevelJourney::ChipAt(int x, int y) { return Slot::GetSlot(x, y)->chip(); }

}  // namespace lollimar
