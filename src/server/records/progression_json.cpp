// The progression record as JSON. The server depends on the order of the members.
#include <fmt/core.h>

#include "engine/data/json.h"
#include "server/records/progression.h"

namespace lollimar {
namespace {

// 2024-03-05T14:03:09.25Z, with as much of a fraction as it needs. A time never set has no zone,
// and one read and not set since goes back as it came.
std::string DateText(const IsoTime& date) {
  if (!date.text().empty()) return date.text();
  const Instant instant = date.instant();
  const std::string whole = FormatIso(InUtc(instant));
  if (instant == kEarliestInstant) return whole;
  const Ticks rest = instant - std::chrono::floor<std::chrono::seconds>(instant);
  std::string fraction = fmt::format(".{:07}", rest.count());
  fraction.erase(fraction.find_last_not_of(".0") + 1);
  return whole + fraction + "Z";
}

IsoTime ReadDate(const Json& text) {
  if (text.IsNull()) return kEarliestInstant;
  std::optional<IsoTime> date = IsoTime::Read(text.AsString());
  if (!date) text.Expected("a date such as 2024-03-05T14:03:09Z");
  return std::move(*date);
}

Json EntryToJson(const PlayerProgression& entry) {
  Json boosters = Json::NewArray();
  for (const UsedBoosters& booster : entry.usedBoosters) boosters.Push(booster.ToJson());
  return Json::NewObject()
      .Set("levelUID", entry.levelUID)
      .Set("level", entry.level)
      .Set("steps", entry.steps)
      .Set("timeElapsed", entry.timeElapsed)
      .Set("score", entry.score)
      .Set("scoreReachedBeforeAutoDestruction", entry.scoreReachedBeforeAutoDestruction)
      .Set("stars", entry.stars)
      .Set("win", entry.win)
      .Set("played", entry.played)
      .Set("autoDestructionTime", entry.autoDestructionTime)
      .Set("version", entry.version)
      .Set("date", entry.date)
      .Set("usedBoosters", boosters);
}

PlayerProgression ReadEntry(const Json& json) {
  PlayerProgression entry;
  json.Read("levelUID", entry.levelUID);
  json.Read("level", entry.level);
  json.Read("steps", entry.steps);
  json.Read("timeElapsed", entry.timeElapsed);
  json.Read("score", entry.score);
  json.Read("scoreReachedBeforeAutoDestruction", entry.scoreReachedBeforeAutoDestruction);
  json.Read("stars", entry.stars);
  json.Read("win", entry.win);
  json.Read("played", entry.played);
  json.Read("autoDestructionTime", entry.autoDestructionTime);
  json.Read("version", entry.version);
  json.Read("date", entry.date);
  for (const Json& booster : json["usedBoosters"].Items()) {
    entry.usedBoosters.push_back(UsedBoosters::FromJson(booster));
  }
  return entry;
}

Json PurchaseToJson(const PurchasedItems& purchase) {
  return Json::NewObject()
      .Set("itemName", purchase.itemName)
      .Set("numberOfPurchasedItems", purchase.numberOfPurchasedItems)
      .Set("latestPurchaseVersion", purchase.latestPurchaseVersion)
      .Set("latestPurchaseDate", DateText(purchase.latestPurchaseDate))
      .Set("packages", purchase.packages)
      .Set("originPageOfPurchase", purchase.originPageOfPurchase);
}

PurchasedItems ReadPurchase(const Json& json) {
  PurchasedItems purchase;
  json.Read("itemName", purchase.itemName);
  json.Read("numberOfPurchasedItems", purchase.numberOfPurchasedItems);
  json.Read("latestPurchaseVersion", purchase.latestPurchaseVersion);
  purchase.latestPurchaseDate = ReadDate(json["latestPurchaseDate"]);
  json.Read("packages", purchase.packages);
  json.Read("originPageOfPurchase", purchase.originPageOfPurchase);
  return purchase;
}

}  // namespace

Json RootPlayerProgression::ToJson() const {
  Json entries = Json::NewArray();
  for (const auto& entry : PlayerProgression) entries.Push(EntryToJson(entry));
  Json purchases = Json::NewArray();
  for (const auto& purchase : PurchasedItems) purchases.Push(PurchaseToJson(purchase));
  return Json::NewObject()
      .Set("gameLevel", gameLevel)
      .Set("gameScore", gameScore)
      .Set("gamePlayingTime", gamePlayingTime)
      .Set("remainingCoins", remainingCoins)
      .Set("rated", rated)
      .Set("ratedVersion", ratedVersion)
      .Set("gameDateTime", DateText(gameDateTime))
      .Set("gameLives", gameLives)
      .Set("gameCoins", gameCoins)
      .Set("PlayerProgression", entries)
      .Set("PurchasedItems", purchases);
}

RootPlayerProgression RootPlayerProgression::FromJson(const Json& json) {
  RootPlayerProgression record;
  json.Read("gameLevel", record.gameLevel);
  json.Read("gameScore", record.gameScore);
  json.Read("gamePlayingTime", record.gamePlayingTime);
  json.Read("remainingCoins", record.remainingCoins);
  json.Read("rated", record.rated);
  json.Read("ratedVersion", record.ratedVersion);
  record.gameDateTime = ReadDate(json["gameDateTime"]);
  json.Read("gameLives", record.gameLives);
  json.Read("gameCoins", record.gameCoins);
  for (const Json& entry : json["PlayerProgression"].Items()) {
    record.PlayerProgression.push_back(ReadEntry(entry));
  }
  for (const Json& purchase : json["PurchasedItems"].Items()) {
    record.PurchasedItems.push_back(ReadPurchase(purchase));
  }
  return record;
}

}  // namespace lollimar
