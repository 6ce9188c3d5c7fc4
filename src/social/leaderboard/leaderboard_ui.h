// The leaderboard's frame, and the offer of full lives that leads to a first login.
#pragma once

#include "engine/core/component.h"

namespace lollimar {

class Button;
class Image;

// Shows what the login and the network allow. Every part is optional.
class LeaderboardUI : public Component {
 public:
  Handle<Button> _buttonLoginFacebook;
  Handle<Button> _buttonInviteFriends;
  Handle<Image> _noConnexionIcon;
  Handle<Object> _scrollRect;
  Handle<Object> loginPitch;  // comes and goes with the login button

  static void AnalyticsTrack(const std::string& actionDone);

 private:
  void OnCreate() override;
  void OnEnable() override { Refresh(); }
  void Refresh() const;

  bool _isConnectToInternet = false;
};

// Sits beside the ItemMarketScript.
class LoginFBItemEnabler : public Component {
 public:
  Handle<Object> _storeItemLivesFB;

 private:
  void OnCreate() override;
  void OnEnable() override;
};

}  // namespace lollimar
