// The ad manager, with the catalogue of data/ads.json.
#include "ads/qads_manager.h"
#include "scene/builders.h"
#include "scene/stage.h"

namespace lollimar {

void AddAdManager(Stage& stage) {
  const Json catalogue = stage.Data("ads.json");
  // A misspelt member is reported as a fault in the file instead of being passed over.
  catalogue.AllowOnly({"bannersEnabled", "interstitialsEnabled", "videosEnabled", "videosPerDay",
                       "videosPerRun", "BannerAdUnits", "InterstitialAdUnits",
                       "VideoRewardAdUnits"});
  // Checked before the manager is added, and whatever bannersEnabled says: even a game with
  // banners off must have this list.
  if (!catalogue.Has("BannerAdUnits")) {
    catalogue["BannerAdUnits"].Expected("a list: SelectedBannerAds isn't initialized!!!");
  }

  auto& ads = stage.AddManager<QAdsManager>("Ads");
  // Read once and used twice, so the manager and its interstitial data start from the same units.
  const AdUnits units = AdUnits::Read(catalogue);
  ads.SetUnits(units);
  ads.interstitialAdsData = {units.InterstitialAdUnits};
  catalogue.Read("bannersEnabled", ads._isBannerAdsEnabled);
  catalogue.Read("interstitialsEnabled", ads._isInterstitialAdsEnabled);
  catalogue.Read("videosEnabled", ads._isVideoRewardAdsEnabled);
  catalogue.Read("videosPerDay", ads._dailyRewardAdsLimit);
  catalogue.Read("videosPerRun", ads._sessionvideoRewardLimit);
}

}  // namespace lollimar
