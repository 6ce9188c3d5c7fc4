// What the store sells, as listed in data/goods.json.
#pragma once

#include <array>
#include <string>

namespace lollimar {
class Json;
}

namespace lollimar::store {

inline constexpr int kPacksPerGood = 3;

// One pack.
struct BoosterItem {
  std::string packageName;  // "9x"
  std::string goodId;
  int goodCount = 0;
  int goodCost = 0;      // coins
  std::string discount;  // the badge's text; empty for none

  std::string itemNameLocalized() const;
};

// One good and its packs. The English texts stand in for a missing translation.
struct ItemMarket {
  std::string goodId;
  std::string title;
  std::string description;
  std::array<BoosterItem, kPacksPerGood> boosterItemPacksList;

  std::string titleLocalized() const;
  std::string descriptionLocalized() const;

  // Throws DataError for a faulty entry.
  static ItemMarket FromJson(const Json& json);
};

// A good's texts for labels. Each is empty when it has no translation.
struct ItemInfo {
  std::string name;
  std::string id;

  std::string localized_name() const;
  std::string localized_description() const;
  std::string localized_actionDescriptionn() const;
};

}  // namespace lollimar::store
