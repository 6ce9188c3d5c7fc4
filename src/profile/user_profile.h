// The player's saved state: progress, best results, goods and the next life's time.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/data/date_time.h"

namespace lollimar {

// 0001-01-01 00:00, which a date holds until it is first set.
inline constexpr Instant kEarliestInstant =
    std::chrono::sys_days(std::chrono::year(1) / std::chrono::January / 1);

class UserProfile {
 public:
  using Goods = std::map<std::string, int, std::less<>>;
  using PerLevel = std::map<int, int>;

  Instant lastSave = kEarliestInstant;
  std::string name;
  int current_level = 1;  // the highest level the player may play
  Instant daily_raward = kEarliestInstant;
  int GameScoreFromServer = 0;  // not stored
  Goods inventory;
  PerLevel score;
  PerLevel stars;
  PerLevel repeatedNTimes;  // levels finished since the game was started; not stored
  std::string facebookID;

  // Reading pulls it back to one refill interval from now, so a clock set back costs no lives.
  Instant next_life_time();
  void SetNextLifeTime(Instant time) { _next_life_time = time; }

  // The count of an item; 0 for one never held.
  int Item(std::string_view id) const;
  void SetItem(std::string_view id, int count);
  // Stops at the largest count rather than wrap.
  void AddItem(std::string_view id, int count);

  int GameScore() const;
  int GameStars() const;

  int GetLevelScore(int level) const;
  int GetLevelStars(int level) const;
  // Both keep the better of the stored and the given result.
  void SaveLevelScore(int level, int levelScore);
  void SaveLevelStars(int level, int levelStars);
  // Puts the JSON copy of `stars` into the preferences.
  void StoreStarsCopy() const;

  int GetRepeatedNTimes(int level) const;
  void IncreaseRepeatedNTimes(int level) { ++repeatedNTimes[level]; }

  bool IsEmpty() const;
  std::string ToString() const;

 private:
  Instant _next_life_time = kEarliestInstant;
};

}  // namespace lollimar
