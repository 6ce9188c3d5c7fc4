/*
 * Builds the store's goods from JSON entries and finds the texts to show for them. FromJson checks
 * an entry and has ReadPack fill each pack, handing down the good's id so that a pack can look up
 * its own name. Names and descriptions are looked up at each call, with the entry's own texts as
 * the fallback.
 */
#include "profile/store/store_goods.h"

#include "engine/data/json.h"
#include "engine/services/localization.h"
#include "profile/item_ids.h"

namespace lollimar::store {
namespace {

std::string NameOf(const std::string& id) { return Locale().Find("BoosterItem/" + id); }
std::string InfoOf(const std::string& id) { return Locale().Find("BoosterInfo/" + id); }
std::string ActionOf(const std::string& id) { return Locale().Find("BoosterAction/" + id); }

std::string Or(const std::string& translation, const std::string& fallback) {
  return translation.empty() ? fallback : translation;
}

// Rejects 0 as well as negative numbers, so no pack can be empty or free.
int Positive(const Json& number) {
  if (number.AsInt() <= 0) number.Expected("a number above 0");
  return number.AsInt();
}

BoosterItem ReadPack(const Json& json, const std::string& goodId) {
  json.AllowOnly({"count", "cost", "discount"});
  BoosterItem pack;
  pack.goodId = goodId;
  pack.goodCount = Positive(json["count"]);
  pack.goodCost = Positive(json["cost"]);
  // A count of 9 gives "9x", which is also the name shown when the good has no translated one.
  pack.packageName = std::to_string(pack.goodCount) + "x";
  json.Read("discount", pack.discount);
  return pack;
}

}  // namespace

std::string BoosterItem::itemNameLocalized() const { return Or(NameOf(goodId), packageName); }

std::string ItemMarket::titleLocalized() const { return Or(NameOf(goodId), title); }

std::string ItemMarket::descriptionLocalized() const {
  // This one good shows its action text in place of the info text.
  return Or(goodId == ItemId::kSquareMatch ? ActionOf(goodId) : InfoOf(goodId), description);
}

ItemMarket ItemMarket::FromJson(const Json& json) {
  json.AllowOnly({"id", "icon", "title", "description", "packs"});
  ItemMarket good;
  good.goodId = json["id"].AsString();
  good.title = json["title"].AsString();
  good.description = json["description"].AsString();
  const std::vector<Json> packs = json["packs"].Items();
  // The packs go into an array of fixed size, so a longer list would be written past its end and a
  // shorter one would leave blank packs.
  if (packs.size() != good.boosterItemPacksList.size()) json["packs"].Expected("three packs");
  for (std::size_t i = 0; i < packs.size(); ++i) {
    good.boosterItemPacksList[i] = ReadPack(packs[i], good.goodId);
  }
  return good;
}

std::string ItemInfo::localized_name() const { return NameOf(id); }
std::string ItemInfo::localized_description() const { return InfoOf(id); }
std::string ItemInfo::localized_actionDescriptionn() const { return ActionOf(id); }

}  // namespace lollimar::store
