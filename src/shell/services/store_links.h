// Where the game and its publisher are found in each store, as set in data/settings.json.
#pragma once

#include <string>

namespace lollimar {

class Json;

enum class Storefront { None, AppStore, Play, Amazon, Galaxy, Huawei, Windows, Tizen };

// The store that this copy of the game came from.
Storefront RunningStorefront();

struct StoreLinks {
  std::string _iOS_AppID;
  std::string _gPlay_AppID;
  std::string _android_AppID;  // in the Amazon and Galaxy stores
  std::string _windows_AppID;
  std::string _tizen_AppID;

  std::string website;          // stands in wherever there is no store
  std::string appStoreProduct;  // "{0}" is the id
  std::string appStorePublisher;
  std::string huaweiProduct;
  std::string huaweiHome;
  std::string publisherName;
  std::string packagePrefix;
  std::string galaxySellerId;
  std::string tizenSellerId;

  // Throws DataError for a missing member.
  static StoreLinks FromSettings(const Json& settings);

  // Only the Windows store has a page of its own for reviews.
  std::string Product(Storefront store, bool review) const;
  std::string Publisher(Storefront store) const;
};

}  // namespace lollimar
