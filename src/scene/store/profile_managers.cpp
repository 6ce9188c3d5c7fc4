// The profile and the coin store, filled from data/goods.json.
#include "profile/profile_assistant.h"
#include "profile/store/zelbo_store_assistant.h"
#include "profile/stored_forms.h"
#include "scene/builders.h"
#include "scene/stage.h"

namespace lollimar {
namespace {

void Stock(ZelboStoreAssistant& store, const Json& goods) {
  for (const Json& entry : goods.Items()) {
    const auto good = store::ItemMarket::FromJson(entry);
    // The lookup comes before the good is added, so a hit can only be an earlier entry with the
    // same id.
    if (store.GetItemByID(good.goodId) != nullptr) entry["id"].Expected("an id of its own");
    store.itemsMarket.push_back(good);
    store.itemsList.push_back({good.title, good.goodId});
    store.ItemsIcons.push_back({good.goodId, entry["icon"].AsString()});
  }
  // Coins have an icon but are not among the goods, so this list is one longer than the other two.
  store.ItemsIcons.push_back({ItemId::kCoin, "items/coins_large"});
}

// Stock must have run first, because an id counts only if the store knows it. A count of 0 is
// accepted and a negative one is refused.
std::string ReadFirstStartInventory(const Json& counts, const ZelboStoreAssistant& store) {
  UserProfile::Goods goods;
  for (const auto& [id, count] : counts.Members()) {
    if (store.GetItemByID(id) == nullptr || count.AsInt() < 0) count.Expected("a count of a good");
    goods[id] = count.AsInt();
  }
  return stored::WritePairs(goods);
}

}  // namespace

void AddProfileManagers(Stage& stage) {
  const Json data = stage.Data("goods.json");
  data.AllowOnly({"firstStartInventory", "goods"});

  // The store starts after the profile, whose goods it counts.
  auto& profile = stage.AddManager<ProfileAssistant>("ProfileAssistant");
  auto& store = stage.AddManager<ZelboStoreAssistant>("ZelboStoreAssistant");
  Stock(store, data["goods"]);
  // The profile is added before the store but filled after it, since checking the inventory needs
  // the stocked store.
  profile.firstStartInventory = ReadFirstStartInventory(data["firstStartInventory"], store);
}

}  // namespace lollimar
