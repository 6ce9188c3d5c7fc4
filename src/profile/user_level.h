// The record of one played level, and its stored JSON form.
#pragma once

#include <string>
#include <vector>

namespace lollimar {

class Json;
enum class Limitation;

struct UsedBoosters {
  std::string boosterName;
  int value = 0;

  Json ToJson() const;
  static UsedBoosters FromJson(const Json& json);
  bool operator==(const UsedBoosters&) const = default;
};

struct UserLevel {
  static constexpr int kNotMeasured = -1;

  UserLevel();

  std::string LevelUID;
  int Level = 0;
  int Score = 0;
  bool Won = false;
  int Played = 1;
  lollimar::Limitation Limitation;  // Undefined at first
  int StepsCountToTarget = kNotMeasured;
  int PlayingTimeToTarget = kNotMeasured;
  int PlayingTimeTotal = kNotMeasured;
  int ScoreReachedToTarget = kNotMeasured;  // before the bonus phase
  int AutoDestructionTime = kNotMeasured;   // the length of the bonus phase
  std::vector<lollimar::UsedBoosters> UsedBoosters;

  // The level's stars as its badge on the map shows them, whatever this record's Score: a loss
  // earns none, however high it scored.
  int Stars() const;
  // Counts a further attempt and keeps the better result. A loss never replaces a win.
  void Merge(const UserLevel& attempt);

  Json ToJson() const;
  // Throws DataError for a member of the wrong kind.
  static UserLevel FromJson(const Json& json);
};

}  // namespace lollimar
