/*
 * Keeps counters in rows found by name, stores them as JSON text in the preferences and takes off
 * what an upload has delivered. Reading and counting share the same find-or-append step, so a name
 * has one row. ForgetUploaded works on the stored text alone and does not touch an Inventory
 * already in memory.
 */
#include "profile/store/store_inventory.h"

#include <algorithm>

#include "engine/data/json.h"
#include "engine/services/preferences.h"
#include "profile/profile_keys.h"

namespace lollimar::store {
namespace {

// The reference points into the vector, so use it before another row is appended, which may move
// the rows.
template <class Row>
Row& RowNamed(std::vector<Row>& rows, const std::string& name) {
  const auto found = std::ranges::find(rows, name, &Row::name);
  return found != rows.end() ? *found : rows.emplace_back(Row{name});
}

// A row of 7 acquired with 5 of them sent keeps 2. remainingCount is left out because it is a
// holding at one moment, not a sum that grows between uploads.
void Subtract(Booster& row, const Booster& sent) {
  row.totalCount -= sent.totalCount;
  row.freeCount -= sent.freeCount;
  row.consumedCount -= sent.consumedCount;
}

void Subtract(RewardAd& row, const RewardAd& sent) {
  row.totalCount -= sent.totalCount;
  row.clickedCount -= sent.clickedCount;
}

template <class Row>
void SubtractRows(std::vector<Row>& rows, const std::vector<Row>& sentRows) {
  for (const Row& sent : sentRows) {
    const auto row = std::ranges::find(rows, sent.name, &Row::name);
    if (row == rows.end()) continue;
    // A row equal to the sent one has counted nothing since, so it goes entirely. Erasing is fine
    // here because the loop runs over sentRows, and the iterator is not used again.
    if (*row == sent) {
      rows.erase(row);
    } else {
      Subtract(*row, sent);
    }
  }
}

}  // namespace

Booster& Inventory::BoosterRow(const std::string& name) { return RowNamed(Boosters, name); }

RewardAd& Inventory::RewardAdRow(const std::string& name) { return RowNamed(RewardAds, name); }

std::string Inventory::ToText() const {
  Json boosters = Json::NewArray();
  for (const Booster& row : Boosters) {
    boosters.Push(Json::NewObject()
                      .Set("name", row.name)
                      .Set("totalCount", row.totalCount)
                      .Set("remainingCount", row.remainingCount)
                      .Set("freeCount", row.freeCount)
                      .Set("consumedCount", row.consumedCount));
  }
  Json ads = Json::NewArray();
  for (const RewardAd& row : RewardAds) {
    ads.Push(Json::NewObject()
                 .Set("name", row.name)
                 .Set("totalCount", row.totalCount)
                 .Set("clickedCount", row.clickedCount));
  }
  return Json::NewObject().Set("Boosters", boosters).Set("RewardAds", ads).Dump();
}

Inventory Inventory::FromText(std::string_view text) {
  Inventory inventory;
  if (text.empty()) return inventory;
  try {
    const Json json = Json::Parse(text);
    for (const Json& item : json["Boosters"].Items()) {
      // When a name is repeated, the later row writes over the values of the earlier one, without
      // adding them up.
      Booster& row = inventory.BoosterRow(item["name"].AsString());
      item.Read("totalCount", row.totalCount);
      item.Read("remainingCount", row.remainingCount);
      item.Read("freeCount", row.freeCount);
      item.Read("consumedCount", row.consumedCount);
    }
    for (const Json& item : json["RewardAds"].Items()) {
      RewardAd& row = inventory.RewardAdRow(item["name"].AsString());
      item.Read("totalCount", row.totalCount);
      item.Read("clickedCount", row.clickedCount);
    }
  } catch (const DataError&) {
    // Returns a fresh record so that rows filled before the error do not survive.
    return {};
  }
  return inventory;
}

void Inventory::ForgetUploaded(std::string_view uploadedText) {
  const Inventory sent = FromText(uploadedText);
  // Reads the stored record again, not the uploaded text, because it may have grown during the
  // upload.
  Inventory left = FromText(Prefs().GetString(ProfileKey::kStoreInventory));
  SubtractRows(left.Boosters, sent.Boosters);
  SubtractRows(left.RewardAds, sent.RewardAds);
  const bool empty = left.Boosters.empty() && left.RewardAds.empty();
  // When no rows are left, an empty text is stored, which FromText reads as the empty record.
  Prefs().SetString(ProfileKey::kStoreInventory, empty ? std::string() : left.ToText());
}

}  // namespace lollimar::store
