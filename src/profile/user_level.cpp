/*
 * Merges repeated attempts at a level into one record and converts the record to JSON and back.
 * Merge counts the attempt first and then decides whether its result replaces the kept one.
 * Measures that were not taken are negative and do not overwrite known ones. Stars are not a field
 * of the record: they are looked up in the profile by level number.
 */
#include "profile/user_level.h"

#include "board/levels/level_profile.h"
#include "engine/data/json.h"
#include "profile/profile_assistant.h"
#include "profile/saturating_add.h"

namespace lollimar {
namespace {

// Skips kNotMeasured, so an attempt without a measure leaves the earlier value standing.
void TakeIfMeasured(int& kept, int measure) {
  if (measure >= 0) kept = measure;
}

}  // namespace

Json UsedBoosters::ToJson() const {
  return Json::NewObject().Set("boosterName", boosterName).Set("value", value);
}

UsedBoosters UsedBoosters::FromJson(const Json& json) {
  UsedBoosters used;
  json.Read("boosterName", used.boosterName);
  json.Read("value", used.value);
  return used;
}

// Set here because the header just forward-declares the enum and cannot name its values. The
// prefix is needed, as the member hides the enum of the same name.
UserLevel::UserLevel() : Limitation(lollimar::Limitation::Undefined) {}

int UserLevel::Stars() const { return ProfileAssistant::StarsOfLevel(Level); }

void UserLevel::Merge(const UserLevel& attempt) {
  Played = SaturatingAdd(Played, 1);
  // Taken over even when the rest of the attempt is dropped.
  Limitation = attempt.Limitation;
  // An equal score changes nothing more. With a win at 900 on record, a loss at 1200 adds to
  // Played and leaves the win as it is.
  if (attempt.Score <= Score || (Won && !attempt.Won)) return;

  Won = attempt.Won;
  Score = attempt.Score;
  UsedBoosters = attempt.UsedBoosters;
  TakeIfMeasured(StepsCountToTarget, attempt.StepsCountToTarget);
  TakeIfMeasured(PlayingTimeToTarget, attempt.PlayingTimeToTarget);
  TakeIfMeasured(PlayingTimeTotal, attempt.PlayingTimeTotal);
  // A lost attempt gets this far only if the record was a loss as well; the two measures below are
  // taken from wins alone.
  if (!attempt.Won) return;
  TakeIfMeasured(ScoreReachedToTarget, attempt.ScoreReachedToTarget);
  TakeIfMeasured(AutoDestructionTime, attempt.AutoDestructionTime);
}

Json UserLevel::ToJson() const {
  Json boosters = Json::NewArray();
  for (const auto& used : UsedBoosters) boosters.Push(used.ToJson());
  return Json::NewObject()
      .Set("LevelUID", LevelUID)
      .Set("Level", Level)
      .Set("Score", Score)
      .Set("Won", Won)
      .Set("Played", Played)
      .Set("Limitation", static_cast<int>(Limitation))
      .Set("StepsCountToTarget", StepsCountToTarget)
      .Set("PlayingTimeToTarget", PlayingTimeToTarget)
      .Set("PlayingTimeTotal", PlayingTimeTotal)
      .Set("ScoreReachedToTarget", ScoreReachedToTarget)
      .Set("AutoDestructionTime", AutoDestructionTime)
      .Set("UsedBoosters", boosters)
      .Set("Stars", Stars());
}

UserLevel UserLevel::FromJson(const Json& json) {
  UserLevel level;
  json.Read("LevelUID", level.LevelUID);
  json.Read("Level", level.Level);
  json.Read("Score", level.Score);
  json.Read("Won", level.Won);
  json.Read("Played", level.Played);
  // A record without this member stays Undefined. The enum is stored by number, so renumbering its
  // values would change what old records mean.
  if (json.Has("Limitation")) {
    level.Limitation = static_cast<lollimar::Limitation>(json["Limitation"].AsInt());
  }
  json.Read("StepsCountToTarget", level.StepsCountToTarget);
  json.Read("PlayingTimeToTarget", level.PlayingTimeToTarget);
  json.Read("PlayingTimeTotal", level.PlayingTimeTotal);
  json.Read("ScoreReachedToTarget", level.ScoreReachedToTarget);
  json.Read("AutoDestructionTime", level.AutoDestructionTime);
  for (const Json& used : json["UsedBoosters"].Items()) {
    level.UsedBoosters.push_back(lollimar::UsedBoosters::FromJson(used));
  }
  return level;
}

}  // namespace lollimar
