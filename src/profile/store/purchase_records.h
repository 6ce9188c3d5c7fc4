// Coin purchases as the server client collects them for its statistics upload.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/data/date_time.h"

namespace lollimar {

// All purchases of one good.
struct PurchasedItems {
  PurchasedItems() = default;
  PurchasedItems(std::string name, int count, int version, std::string package,
                 std::string originPage)
      : itemName(std::move(name)),
        numberOfPurchasedItems(count),
        latestPurchaseVersion(version),
        packages{std::move(package)},
        originPageOfPurchase{std::move(originPage)} {}

  std::string itemName;
  int numberOfPurchasedItems = 0;
  int latestPurchaseVersion = 0;
  IsoTime latestPurchaseDate = UtcNow();
  std::vector<std::string> packages;  // one for each purchase: "x9"
  std::vector<std::string> originPageOfPurchase;
};

struct PurchasedItemsList {
  std::vector<lollimar::PurchasedItems> PurchasedItems;
};

struct PurchasedBoostersList {
  struct BoosterItem {
    std::string boosterName;
    int purchasedNumber = 0;
  };
  std::vector<BoosterItem> BoosterItems;

  void Add(const std::string& boosterName, int count);
  std::string ToText() const;
  // A text that cannot be read gives the empty list.
  static PurchasedBoostersList FromText(std::string_view text);
};

}  // namespace lollimar
