#include "support/level_journey.h"

#include <algorithm>

#include "board/field/slot.h"
#include "play/session_assistant.h"
#include "profile/profile_assistant.h"

namespace lollimar {
namespace {

constexpr const char* kDefaults = R"({
  "levelUID": "drawn", "limit": 10,
  "firstStarScore": 100000, "secondStarScore": 200000, "thirdStarScore": 300000,
  "legend": {
    "1": {"chip": "SimpleChip", "color_id": 1}, "2": {"chip": "SimpleChip", "color_id": 2},
    "3": {"chip": "SimpleChip", "color_id": 3}, "4": {"chip": "SimpleChip", "color_id": 4},
    "5": {"chip": "SimpleChip", "color_id": 5}, "6": {"chip": "SimpleChip", "color_id": 6},
    "o": {"chip": "SimpleChip"}, "v": {"chip": "SimpleChip", "generator": true},
    "j": {"chip": "SimpleChip", "color_id": 1, "jelly_level": 1},
    "b": {"chip": "SimpleChip", "color_id": 1, "block_type": "Branch"},
    "s": {"chip": "Stone"}, "#": {"block_type": "Block"}, "w": {"block_type": "Weed"},
    "*": {"chip": "RainbowHeart"},
    "B": {"chip": "SimpleBomb", "color_id": 1}, "C": {"chip": "SimpleBomb", "color_id": 2}}})";

}  // namespace

void LevelJourney::Design(const Rows& rows, const std::string& members) {
  Json level = Json::Parse(kDefaults).Set("grid", rows);
  for (const auto& [name, value] : Json::Parse("{" + members + "}").Members()) {
    level.Set(name, value);
  }
  SetFirstLevel(level.Dump());
}

void LevelJourney::Play(Rows rows, const std::string& members) {
  rows.insert(rows.begin(), {"5565", "."});
  const std::size_t width = std::max(rows.front().size(), rows.back().size());
  for (std::string& row : rows) row.resize(width, '.');
  Design(rows, members);
  Start();
  Enter();
}

void LevelJourney::Enter(int level) {
  Do("give live 5");
  Do("level " + std::to_string(level));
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
