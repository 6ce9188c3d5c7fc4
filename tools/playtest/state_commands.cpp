/*
 * Answers the commands that only look at the game: one reads a single stored preference, the other
 * describes the page, the buttons, the profile and, within a level, the board. The handlers fill
 * the answer they are given, and neither steps the game, so a script sees the state its last
 * command left.
 */
#include "board/blockers/blockers.h"
#include "board/blockers/coatings.h"
#include "board/field/slot.h"
#include "board/pieces/chip.h"
#include "engine/core/log.h"
#include "engine/services/preferences.h"
#include "play/session_assistant.h"
#include "playtest/commands.h"
#include "playtest/pages.h"
#include "profile/profile_assistant.h"
#include "shell/screens/page_names.h"

namespace lollimar::playtest {
namespace {

void Pref(Game& /*game*/, Arguments& arguments, Json& answer) {
  const platform::PreferenceValues& values = Prefs().values();
  // The key is the whole rest of the line, so it may contain spaces.
  const auto found = values.find(arguments.Rest());
  const auto toJson = [](const auto& value) { return Json(value); };
  // An unknown key gives an empty Json, which keeps it apart from a stored 0 or empty string.
  answer.Set("value", found == values.end() ? Json() : std::visit(toJson, found->second));
}

// Absent parts keep their key with an empty Json, except jelly, where 0 means none, so each cell
// has the same shape.
Json Describe(const Slot& cell) {
  const Chip* chip = cell.chip();
  return Json::NewObject()
      .Set("x", cell.x())
      .Set("y", cell.y())
      .Set("chip", chip != nullptr ? Json(chip->chipType) : Json())
      .Set("color", chip != nullptr ? Json(chip->id) : Json())
      .Set("block", cell.block ? Json(cell.block->GetBlockType()) : Json())
      .Set("jelly", cell.jelly ? cell.jelly->level : 0)
      .Set("jam", cell.jam ? Json(cell.jam->type) : Json());
}

// The pages that end a level still belong to it, though its board has gone.
bool InLevel() {
  const std::string& page = CurrentPage();
  return SessionAssistant::main->attemptOpen() || page == Pages::kYouWin ||
         page == Pages::kYouWinBestScore || page == Pages::kYouLose;
}

void DescribeLevel(Json& answer) {
  const SessionAssistant& session = *SessionAssistant::main;
  Json cells = Json::NewArray();
  for (const Slot* cell : *Slot::all) cells.Push(Describe(*cell));
  answer.Set("score", session._currentScore);
  answer.Set("moves", session.movesCount);
  // Rounded up, so 0.2 seconds left reads as 1, and 0 means that the time has run out.
  answer.Set("time", CeilToInt(session.timeLeft));
  answer.Set("cells", cells);
}

void State(Game& /*game*/, Arguments& /*arguments*/, Json& answer) {
  answer.Set("page", CurrentPage());
  // Only buttons that a tap can reach right now are listed; those under a popup are left out.
  answer.Set("buttons", ButtonNames());
  const UserProfile& profile = *ProfileAssistant::main->local_profile;
  Json inventory = Json::NewObject();
  for (const auto& [item, count] : profile.inventory) inventory.Set(item, count);
  answer.Set("current_level", profile.current_level);
  answer.Set("inventory", inventory);
  answer.Set("errors", Log::ErrorCount());
  // Elsewhere the score, moves, time and cells are missing from the answer, so a script must not
  // count on them.
  if (InLevel()) DescribeLevel(answer);
}

}  // namespace

std::vector<Command> StateCommands() { return {{"pref KEY...", Pref}, {"state", State}}; }

}  // namespace lollimar::playtest
