// How the progression record changes. Its JSON form is in progression_json.cpp.
#include "server/records/progression.h"

#include <algorithm>

#include "engine/data/strings.h"
#include "profile/saturating_add.h"
#include "server/srv_manager.h"

namespace lollimar {
namespace {

std::string StepsText(const LevelResult& result) {
  return result.limitation + std::to_string(result.steps);
}

void TakeScores(PlayerProgression& entry, const LevelResult& result) {
  entry.score = result.score;
  entry.scoreReachedBeforeAutoDestruction = result.scoreReachedBeforeAutoDestruction;
  entry.stars = result.stars;
}

void StartOver(PlayerProgression& entry, const LevelResult& result) {
  entry = {.levelUID = result.levelUID,
           .level = result.level,
           .steps = StepsText(result),
           .timeElapsed = result.timeElapsed,
           .usedBoosters = entry.usedBoosters};
}

// Each measure keeps its own best.
void AddWin(PlayerProgression& entry, const LevelResult& result) {
  entry.win = SaturatingAdd(entry.win, 1);
  if (entry.scoreReachedBeforeAutoDestruction < result.scoreReachedBeforeAutoDestruction) {
    TakeScores(entry, result);
  }
  entry.autoDestructionTime = std::max(entry.autoDestructionTime, result.autoDestructionTime);
  if (CountOfSteps(entry.steps) > result.steps) entry.steps = StepsText(result);
  entry.timeElapsed = std::min(entry.timeElapsed, result.timeElapsed);
  entry.usedBoosters = result.usedBoosters;
}

void AddLoss(PlayerProgression& entry, const LevelResult& result) {
  if (CountOfSteps(entry.steps) < result.steps) entry.steps = StepsText(result);
  entry.timeElapsed = std::max(entry.timeElapsed, result.timeElapsed);
}

void DropFirst(std::vector<std::string>& list, std::size_t count) {
  list.erase(list.begin(),
             list.begin() + static_cast<std::ptrdiff_t>(std::min(count, list.size())));
}

}  // namespace

int CountOfSteps(const std::string& steps) {
  return steps.empty() ? 0 : ParseInt(steps.substr(1)).value_or(0);
}

void RootPlayerProgression::AddResult(const LevelResult& result) {
  gameLives = result.lives;
  remainingCoins = result.coin;
  gamePlayingTime = SaturatingAdd(gamePlayingTime, result.levelPlayingTimeTotal);
  gameDateTime = UtcNow();
  gameScore = result.gameScore;
  gameLevel = result.gameLevel;

  const auto known = std::ranges::find(PlayerProgression, result.level, &PlayerProgression::level);
  const bool isNew = known == PlayerProgression.end();
  lollimar::PlayerProgression& entry = isNew ? PlayerProgression.emplace_back() : *known;
  if (isNew || entry.levelUID != result.levelUID) StartOver(entry, result);
  if (isNew) {
    TakeScores(entry, result);
    entry.win = result.win ? 1 : 0;
    entry.usedBoosters = result.usedBoosters;
  } else if (result.win) {
    AddWin(entry, result);
  } else {
    AddLoss(entry, result);
  }
  entry.played = SaturatingAdd(entry.played, 1);
  entry.version = isNew ? SrvManager::AppVersionDigits() : SrvManager::AppVersionShort();
  entry.date = FormatIso(InUtc(gameDateTime.instant()));
}

void RootPlayerProgression::AddPurchase(const std::string& itemName, int count,
                                        const std::string& package, const std::string& originPage) {
  const int version = SrvManager::AppVersionShort();
  const auto known = std::ranges::find(PurchasedItems, itemName, &PurchasedItems::itemName);
  if (known == PurchasedItems.end()) {
    PurchasedItems.emplace_back(itemName, count, version, package, originPage);
    return;
  }
  known->numberOfPurchasedItems = SaturatingAdd(known->numberOfPurchasedItems, count);
  known->latestPurchaseVersion = version;
  known->packages.push_back(package);
  known->originPageOfPurchase.push_back(originPage);
}

// An entry that has grown since keeps its bests, and counts only what came after.
void RootPlayerProgression::ForgetUploaded(const RootPlayerProgression& uploaded) {
  for (const auto& sent : uploaded.PlayerProgression) {
    const auto entry = std::ranges::find(PlayerProgression, sent.level, &PlayerProgression::level);
    if (entry == PlayerProgression.end() || entry->levelUID != sent.levelUID) continue;
    entry->played -= sent.played;
    entry->win -= sent.win;
    if (entry->played <= 0) PlayerProgression.erase(entry);
  }
  for (const auto& sent : uploaded.PurchasedItems) {
    const auto entry = std::ranges::find(PurchasedItems, sent.itemName, &PurchasedItems::itemName);
    if (entry == PurchasedItems.end()) continue;
    entry->numberOfPurchasedItems -= sent.numberOfPurchasedItems;
    DropFirst(entry->packages, sent.packages.size());
    DropFirst(entry->originPageOfPurchase, sent.originPageOfPurchase.size());
    if (entry->packages.empty()) PurchasedItems.erase(entry);
  }
}

}  // namespace lollimar
