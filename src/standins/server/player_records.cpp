/*
 * Keeps the players as one JSON list and merges uploaded progress into their records. A stored
 * progression has the form of an uploaded one and is read back through the same Merge, so the two
 * cannot drift apart. Loading and saving handle the whole list at once, and a caller changes a
 * player by loading, editing and saving.
 */
#include "standins/server/player_records.h"

#include <algorithm>

#include "engine/core/log.h"
#include "platform/files.h"

namespace lollimar {
namespace {

constexpr char kFile[] = "server/players.json";
constexpr char kDamagedFile[] = "server/players.damaged.json";

// A null leaves the best as it is, and so does a lower value: 12 stays 12 when 1 is reported.
void Raise(int& best, const Json& value) {
  if (!value.IsNull()) best = std::max(best, value.AsInt());
}

void Write(platform::Files& files, const std::string& name, const std::string& text) {
  if (!files.Write(name, text)) throw std::runtime_error("cannot write " + files.Location(name));
}

PlayerRecord ReadPlayer(const Json& json) {
  PlayerRecord player;
  json.Read("userId", player.userId);
  json.Read("deviceId", player.deviceId);
  json.Read("socialId", player.socialId);
  json.Read("registered", player.registered);
  json.Read("ratingReward", player.ratingReward);
  player.Merge(json["progression"]);
  return player;
}

}  // namespace

void PlayerRecord::Merge(const Json& progression) {
  // A loss reports a game score of 0, and a fresh installation may report level 1.
  Raise(level, progression["gameLevel"]);
  Raise(score, progression["gameScore"]);
  Raise(playSeconds, progression["gamePlayingTime"]);
  // The newest report replaces these two rather than raising them, since a balance goes down when
  // coins are spent.
  progression.Read("remainingCoins", boughtCoins);
  progression.Read("gameDateTime", lastPlayed);
  // An empty rating does not wipe out an earlier one, and the version changes only together with
  // it.
  if (progression.Has("rated") && !progression["rated"].AsString().empty()) {
    progression.Read("rated", rated);
    progression.Read("ratedVersion", ratedVersion);
  }
  for (const Json& entry : progression["PlayerProgression"].Items()) {
    BestResult& best = results[entry["level"].AsInt()];
    const std::string design = entry["levelUID"].AsString();
    // A score belongs to one design of a level. If 900 was reached on another design, a 400 on
    // this one starts afresh and counts as 400.
    if (best.levelUID != design) best = {design};
    Raise(best.score, entry["score"]);
  }
}

// The keys must match those in Merge, or saved progress would be lost on the next load.
Json PlayerRecord::Progression() const {
  Json entries = Json::NewArray();
  for (const auto& [number, best] : results) {
    entries.Push(Json::NewObject()
                     .Set("levelUID", best.levelUID)
                     .Set("level", number)
                     .Set("score", best.score));
  }
  return Json::NewObject()
      .Set("gameLevel", level)
      .Set("gameScore", score)
      .Set("gamePlayingTime", playSeconds)
      .Set("remainingCoins", boughtCoins)
      .Set("rated", rated)
      .Set("ratedVersion", ratedVersion)
      .Set("gameDateTime", lastPlayed)
      .Set("gameCoins", 0)
      .Set("PlayerProgression", entries);
}

std::vector<PlayerRecord> LoadPlayerRecords(platform::Files& files) {
  const std::optional<std::string> text = files.Read(kFile);
  if (!text) return {};
  try {
    std::vector<PlayerRecord> players;
    for (const Json& player : Json::Parse(*text, files.Location(kFile)).Items()) {
      players.push_back(ReadPlayer(player));
    }
    return players;
  } catch (const DataError& error) {
    Log::Warning("{}", error.what());
    // The copy is written before the list is emptied. If it cannot be written, the exception
    // leaves the original file in place.
    Write(files, kDamagedFile, *text);
    SavePlayerRecords(files, {});
    return {};
  }
}

void SavePlayerRecords(platform::Files& files, const std::vector<PlayerRecord>& players) {
  Json list = Json::NewArray();
  for (const PlayerRecord& player : players) {
    list.Push(Json::NewObject()
                  .Set("userId", player.userId)
                  .Set("deviceId", player.deviceId)
                  .Set("socialId", player.socialId)
                  .Set("registered", player.registered)
                  .Set("ratingReward", player.ratingReward)
                  .Set("progression", player.Progression()));
  }
  Write(files, kFile, list.Dump());
}

}  // namespace lollimar
