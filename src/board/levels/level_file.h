// Reads level files (docs/level-format.md). Every fault is a DataError naming file and member.
#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "board/levels/level_profile.h"

namespace lollimar {

class Json;

// What a level may put in its cells.
struct LevelVocabulary {
  std::set<std::string> pieces;
  std::set<std::string> blockers;
};

// From the list in data/pieces.json.
LevelVocabulary ReadVocabulary(const Json& pieces);

LevelProfile ReadLevel(const Json& file, const LevelVocabulary& vocabulary);

// The folder's files in the order of their names. `firstLevel`, when set, stands in for the first.
std::vector<LevelProfile> ReadLevels(const std::filesystem::path& folder,
                                     const std::filesystem::path& firstLevel,
                                     const LevelVocabulary& vocabulary);

}  // namespace lollimar
