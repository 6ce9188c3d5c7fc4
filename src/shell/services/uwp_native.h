// What the Windows-store build keeps apart from the others.
#pragma once

#include <map>
#include <string>

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/services/preferences.h"
#include "server/server_keys.h"

namespace lollimar {

// Its advertising settings, from data/settings.json.
class UWPNative : public Component {
 public:
  struct MicrosoftIds {
    std::string application;
    std::string rewardedVideoUnit;
  };

  MicrosoftIds microsoftPhone;
  MicrosoftIds microsoftDesktop;
  std::string vungleWindowsPhone81;
  std::string vungleWindows81;
  std::string vungleWindows10;
  bool videoRewardMediatorEnabled = true;
  int _dailyRAdsLimit = 7;
  int _sessionRAdLimit = 4;

  // Rewarded videos allowed: the server's figure when it has sent one.
  int DailyRAdsLimit() const {
    return Prefs().GetInt(ServerKey::kDailyRewardAdsLimit, _dailyRAdsLimit);
  }
  int SessionRAdLimit() const {
    return Prefs().GetInt(ServerKey::kSessionRewardAdsLimit, _sessionRAdLimit);
  }
};

// Its feedback hub, which no build of the game can reach.
class Engagement {
 public:
  static bool IsFeedbackHubSupported() { return false; }
  static void ShowFeedbackHub(const std::map<std::string, std::string>& /*properties*/) {
    Log::Info("There is no feedback hub to show");
  }
};

}  // namespace lollimar
