/*
 * Answers questions about the player's progress and goods and keeps the best result for a level.
 * Lookups give 0 for an unknown key. Saving a score or stars updates the map and at once writes a
 * JSON copy of the whole map to the preferences, apart from the pairs that WriteProfileOnDevice
 * stores. Sums and added goods stop at the largest int.
 */
#include "profile/user_profile.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/data/json.h"
#include "engine/services/preferences.h"
#include "profile/profile_assistant.h"
#include "profile/profile_keys.h"
#include "profile/saturating_add.h"
#include "shell/startup/project_parameters.h"

namespace lollimar {
namespace {

template <class Map, class Key>
int ValueOrZero(const Map& map, const Key& key) {
  // find rather than operator[], so that asking for an unknown key does not add an entry that
  // would later be saved.
  const auto found = map.find(key);
  return found == map.end() ? 0 : found->second;
}

void StoreCopy(std::string_view key, const UserProfile::PerLevel& results) {
  Json json = Json::NewObject();
  for (const auto& [level, result] : results) json.Set(std::to_string(level), result);
  Prefs().SetString(key, json.Dump());
}

}  // namespace

Instant UserProfile::next_life_time() {
  const std::chrono::minutes interval(ProjectParameters::main->refilling_time());
  // With an interval of 30 minutes at 12:00, a stored 14:00 becomes 12:30, while 12:10 stays. The
  // result is kept, so this getter changes the profile.
  _next_life_time = std::min(_next_life_time, UtcNow() + interval);
  return _next_life_time;
}

int UserProfile::Item(std::string_view id) const { return ValueOrZero(inventory, id); }

void UserProfile::SetItem(std::string_view id, int count) { inventory[std::string(id)] = count; }

void UserProfile::AddItem(std::string_view id, int count) {
  SetItem(id, SaturatingAdd(Item(id), count));
}

int UserProfile::GameScore() const {
  int total = 0;
  for (const auto& [level, best] : score) total = SaturatingAdd(total, best);
  return total;
}

int UserProfile::GameStars() const {
  // Stars come from the played levels that ProfileAssistant holds, not from the `stars` map, so
  // there is nothing to count before it exists.
  if (!ProfileAssistant::main) return 0;
  int total = 0;
  for (const UserLevel& level : ProfileAssistant::main->UserPlayedLevels()) total += level.Stars();
  return total;
}

int UserProfile::GetLevelScore(int level) const { return ValueOrZero(score, level); }

int UserProfile::GetLevelStars(int level) const { return ValueOrZero(stars, level); }

void UserProfile::SaveLevelScore(int level, int levelScore) {
  // A level without an entry starts at 0 here, so its first result is compared with 0.
  int& best = score[level];
  best = std::max(best, levelScore);
  StoreCopy(ProfileKey::kLevelsScores, score);
}

void UserProfile::SaveLevelStars(int level, int levelStars) {
  int& best = stars[level];
  best = std::max(best, levelStars);
  StoreStarsCopy();
}

void UserProfile::StoreStarsCopy() const { StoreCopy(ProfileKey::kLevelsStars, stars); }

int UserProfile::GetRepeatedNTimes(int level) const { return ValueOrZero(repeatedNTimes, level); }

bool UserProfile::IsEmpty() const {
  // Goods with a count of 0 do not matter, nor do the name, scores or stars: a profile at level 1
  // that holds nothing counts as empty.
  return current_level <= 1 &&
         std::ranges::none_of(inventory, [](const auto& good) { return good.second > 0; });
}

std::string UserProfile::ToString() const {
  return fmt::format(
      "Name: {}, Facebook ID: {}, Current level: {}, Score count: {}, Last save: {}, ", name,
      facebookID, current_level, score.size(), FormatGeneral(InUtc(lastSave)));
}

}  // namespace lollimar
