/*
 * Keeps a running count of purchases for each booster name and turns the list into JSON text and
 * back. Reading passes each row through Add, so rows that repeat a name are folded into one, and
 * their sum stops at the ends of the int range.
 */
#include "profile/store/purchase_records.h"

#include <algorithm>

#include "engine/data/json.h"
#include "profile/saturating_add.h"

namespace lollimar {

void PurchasedBoostersList::Add(const std::string& boosterName, int count) {
  const auto known = std::ranges::find(BoosterItems, boosterName, &BoosterItem::boosterName);
  // A first purchase appends a row. A further 9 on a row of 3 makes 12.
  if (known == BoosterItems.end()) {
    BoosterItems.push_back({boosterName, count});
  } else {
    known->purchasedNumber = SaturatingAdd(known->purchasedNumber, count);
  }
}

std::string PurchasedBoostersList::ToText() const {
  Json rows = Json::NewArray();
  for (const BoosterItem& item : BoosterItems) {
    rows.Push(Json::NewObject()
                  .Set("boosterName", item.boosterName)
                  .Set("purchasedNumber", item.purchasedNumber));
  }
  return Json::NewObject().Set("BoosterItems", rows).Dump();
}

PurchasedBoostersList PurchasedBoostersList::FromText(std::string_view text) {
  PurchasedBoostersList list;
  if (text.empty()) return list;
  try {
    for (const Json& row : Json::Parse(text)["BoosterItems"].Items()) {
      list.Add(row["boosterName"].AsString(), row["purchasedNumber"].AsInt());
    }
  } catch (const DataError&) {
    // Rows read before the error are dropped as well, so a damaged text never gives half a list.
    return {};
  }
  return list;
}

}  // namespace lollimar
