/*
 * Turns the platform and the store settings into links to the game or its publisher.
 * RunningStorefront picks the store from the device and, on Android, from the store that
 * SrvManager names. FromSettings fills a StoreLinks once from the settings, and Product and
 * Publisher then choose a link by store without changing anything. Both fall back to the website
 * when there is no store, so a new Storefront value needs a case in each.
 */
#include "shell/services/store_links.h"

#include "engine/data/json.h"
#include "engine/data/strings.h"
#include "engine/services/screen.h"
#include "server/srv_manager.h"
#include "shell/device/xaqobject.h"

namespace lollimar {

Storefront RunningStorefront() {
  if (RunsOnIOS()) return Storefront::AppStore;
  if (XAQOBJECT::IsWindowsUniversal()) return Storefront::Windows;
  if (RunsOnAndroid()) {
    // There is no default, so an unlisted store value leaves the switch and ends at the Tizen test
    // below.
    switch (SrvManager::AndoidStore()) {
      case SrvManager::androidStore::Play: return Storefront::Play;
      case SrvManager::androidStore::Galaxy: return Storefront::Galaxy;
      case SrvManager::androidStore::Amazon: return Storefront::Amazon;
      case SrvManager::androidStore::Huawei: return Storefront::Huawei;
    }
  }
  const bool tizen = SrvManager::GetAppMarket() == SrvManager::Store::Tizen;
  return tizen ? Storefront::Tizen : Storefront::None;
}

// The website lies at the top level of the settings, the other members inside "stores". The
// initializers must keep the order in which the struct declares its members, or this does not
// compile.
StoreLinks StoreLinks::FromSettings(const Json& settings) {
  const Json json = settings["stores"];
  return {._iOS_AppID = json["iosAppId"].AsString(),
          ._gPlay_AppID = json["playAppId"].AsString(),
          ._android_AppID = json["androidAppId"].AsString(),
          ._windows_AppID = json["windowsAppId"].AsString(),
          ._tizen_AppID = json["tizenAppId"].AsString(),
          .website = settings["website"].AsString(),
          .appStoreProduct = json["appStoreProduct"].AsString(),
          .appStorePublisher = json["appStorePublisher"].AsString(),
          .huaweiProduct = json["huaweiProduct"].AsString(),
          .huaweiHome = json["huaweiHome"].AsString(),
          .publisherName = json["publisherName"].AsString(),
          .packagePrefix = json["packagePrefix"].AsString(),
          .galaxySellerId = json["galaxySellerId"].AsString(),
          .tizenSellerId = json["tizenSellerId"].AsString()};
}

std::string StoreLinks::Product(Storefront store, bool review) const {
  switch (store) {
    // The setting is a whole link with a gap for the id: "x/id{0}" with id 123 gives "x/id123".
    case Storefront::AppStore: return ReplaceAll(appStoreProduct, "{0}", _iOS_AppID);
    case Storefront::Play: return "market://details?id=" + _gPlay_AppID;
    case Storefront::Amazon: return "amzn://apps/android?p=" + _android_AppID;
    case Storefront::Galaxy: return "samsungapps://ProductDetail/" + _android_AppID;
    // Used as it stands in the settings, with no id put in; review makes no difference here.
    case Storefront::Huawei: return huaweiProduct;
    case Storefront::Windows:
      return review ? "ms-windows-store://review/?ProductId=" + _windows_AppID
                    : "ms-windows-store://pdp/?ProductId=" + _windows_AppID;
    case Storefront::Tizen: return "tizenstore://ProductDetail/" + _tizen_AppID;
    case Storefront::None: break;
  }
  return website;
}

std::string StoreLinks::Publisher(Storefront store) const {
  switch (store) {
    case Storefront::AppStore: return appStorePublisher;
    // The publisher's name is free text and may hold spaces or an ampersand, so it is encoded. The
    // ids and the package prefix in the other links go in unchanged.
    case Storefront::Play: return "market://search?q=pub:" + UrlEncode(publisherName);
    case Storefront::Amazon: return "amzn://apps/android?s=" + packagePrefix + "&showAll=1";
    case Storefront::Galaxy: return "samsungapps://SellerDetail/" + galaxySellerId;
    case Storefront::Huawei: return huaweiHome;
    case Storefront::Windows:
      return "ms-windows-store://publisher/?name=" + UrlEncode(publisherName);
    case Storefront::Tizen: return "tizenstore://SellerApps/" + tizenSellerId;
    case Storefront::None: break;
  }
  return website;
}

}  // namespace lollimar
