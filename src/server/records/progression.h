// The progression record: the player's totals, and the results and purchases that the server has
// not been told of yet. It is stored, uploaded and restored as JSON (docs/server-protocol.md).
#pragma once

#include <string>
#include <vector>

#include "profile/store/purchase_records.h"
#include "profile/user_level.h"
#include "profile/user_profile.h"

namespace lollimar {

class Json;

// How one play of a level ended.
struct LevelResult {
  bool win = false;
  int lives = 0;
  int coin = 0;       // the bought coins held
  int gameLevel = 0;  // the level that the player has reached
  std::string levelUID;
  int level = 0;
  std::string limitation;  // "m" for moves, "t" for time
  int steps = 0;
  int timeElapsed = 0;
  int levelPlayingTimeTotal = 0;
  int stars = 0;
  int score = 0;
  int scoreReachedBeforeAutoDestruction = 0;
  int gameScore = 0;
  int autoDestructionTime = -1;
  std::vector<UsedBoosters> usedBoosters;
};

// 25 of "m25"; 0 when no number follows the letter.
int CountOfSteps(const std::string& steps);

// The results on one level.
struct PlayerProgression {
  std::string levelUID;
  int level = 0;
  std::string steps;  // the limitation's letter and the moves used: "m25"
  int timeElapsed = 0;
  int score = 0;
  int scoreReachedBeforeAutoDestruction = 0;
  int stars = 0;
  int win = 0;
  int played = 0;
  int autoDestructionTime = -1;
  int version = 0;
  std::string date;
  std::vector<UsedBoosters> usedBoosters;
};

struct RootPlayerProgression {
  static constexpr int kStartingCoins = 50;

  int gameLevel = 0;
  int gameScore = 0;
  int gamePlayingTime = 0;
  int remainingCoins = 0;
  std::string rated;
  int ratedVersion = 0;
  IsoTime gameDateTime = kEarliestInstant;
  int gameLives = 0;
  int gameCoins = kStartingCoins;
  std::vector<lollimar::PlayerProgression> PlayerProgression;
  std::vector<lollimar::PurchasedItems> PurchasedItems;

  void AddResult(const LevelResult& result);
  void AddPurchase(const std::string& itemName, int count, const std::string& package,
                   const std::string& originPage);
  // Takes off the results and purchases of an earlier state of this record.
  void ForgetUploaded(const RootPlayerProgression& uploaded);

  Json ToJson() const;
  // Throws DataError for a member of the wrong kind.
  static RootPlayerProgression FromJson(const Json& json);
};

}  // namespace lollimar
