// What the built-in game server remembers of its players, kept as one JSON file.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/data/json.h"

namespace lollimar {

namespace platform {
class Files;
}

struct PlayerRecord {
  struct BestResult {
    std::string levelUID;
    int score = 0;
  };

  std::string userId;
  std::string deviceId;
  std::string socialId;
  // Set once the game has used its name: the reply that gave it may never have arrived.
  bool registered = false;
  int ratingReward = 0;  // the coins paid for rating the game

  int level = 0;
  int score = 0;
  int boughtCoins = 0;
  int playSeconds = 0;
  std::string lastPlayed = "0001-01-01T00:00:00";
  std::string rated;
  int ratedVersion = 0;
  std::map<int, BestResult> results;  // by level number

  // Takes in an uploaded progression record. Throws DataError, perhaps halfway, for a faulty one.
  void Merge(const Json& progression);
  // In the same form, for a restore.
  Json Progression() const;
};

// Both throw std::runtime_error. A file that cannot be read is set aside and counts as empty.
std::vector<PlayerRecord> LoadPlayerRecords(platform::Files& files);
void SavePlayerRecords(platform::Files& files, const std::vector<PlayerRecord>& players);

}  // namespace lollimar
