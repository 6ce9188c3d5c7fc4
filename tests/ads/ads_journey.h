// The whole game on an Android phone, with ways to steer the ad networks and see what they show.
#pragma once

#include "ads/qads_manager.h"
#include "events/events_mngr.h"
#include "standins/ads/admob.h"
#include "standins/ads/vungle.h"
#include "support/level_journey.h"

namespace lollimar {

class AdsJourney : public LevelJourney {
 protected:
  using Outcome = AdNetworkStandIn::Outcome;
  using Names = std::vector<std::string>;

  AdsJourney() { setup.options.platform = Platform::Android; }

  static AdMobStandIn& admob() { return Use<AdMobStandIn>(); }
  static VungleStandIn& vungle() { return Use<VungleStandIn>(); }
  static QAdsManager& ads() { return *QAdsManager::main.get(); }

  // The networks whose banners, of either kind, are on the screen.
  static Names Banners() {
    Names networks;
    for (const BannerCanvas* banner : Scene::Current().FindAll<BannerCanvas>()) {
      networks.push_back(banner->network());
    }
    return networks;
  }
  bool VideoIsPlaying() { return HasButton("VisitAdvertiser"); }

  // Plays a level of one move up to the offer.
  void RunOutOfMoves() {
    Play({"r r g r"}, R"("limit": 1)");
    Do("swipe 3 0 Left");
    WaitForPage("NoMoreMoves");
  }
};

}  // namespace lollimar
