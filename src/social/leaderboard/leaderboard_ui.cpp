/*
 * Shows or hides the leaderboard's parts by connection and login, and the free lives offer by
 * login and earlier use. Events only trigger a new look: the login state is asked of
 * PlayersManager each time, while the connection is remembered from the last status.
 */
#include "social/leaderboard/leaderboard_ui.h"

#include "engine/services/preferences.h"
#include "engine/services/screen.h"
#include "engine/ui/graphics.h"
#include "engine/ui/widgets.h"
#include "platform/reachability.h"
#include "profile/item_ids.h"
#include "profile/profile_keys.h"
#include "profile/store/store_widgets.h"
#include "shell/device/xaqobject.h"
#include "social/friends/players_manager.h"

namespace lollimar {

void LeaderboardUI::OnCreate() {
  if (_buttonLoginFacebook) {
    _buttonLoginFacebook->onClick.Subscribe(this, [] {
      // This overload records no click of its own, so the tracking below is the only record.
      PlayersManager::Instance().LoginToFacebook(true);
      AnalyticsTrack("LoginToFacebook clicked");
    });
  }
  if (_buttonInviteFriends) {
    _buttonInviteFriends->onClick.Subscribe(this, [] {
      PlayersManager::Instance().InviteFriends();
      AnalyticsTrack("InviteFacebookFriends clicked");
    });
  }
  PlayersManager::OnSocialLoggedIn.Subscribe(this, [this](bool) { Refresh(); });

  using Status = platform::Reachability::Status;
  auto& network = Use<platform::Reachability>();
  // Desktop counts as connected from the start, whatever the first status says; a later status
  // change replaces this value.
  _isConnectToInternet = network.status() == Status::NetVerified || XAQOBJECT::IsDesktop();
  network.OnStatusChanged(Guarded([this](Status status) {
    _isConnectToInternet = status == Status::NetVerified;
    Refresh();
  }));
}

// Offline, only the no-connection icon shows. Online but logged out, the login button, its pitch
// and the invite button show; after a login the list replaces the first two and inviting stays.
void LeaderboardUI::Refresh() const {
  const bool reachable = _isConnectToInternet || RunsOn(platform::RuntimePlatform::WebGLPlayer);
  const bool loggedIn = PlayersManager::IsLoggedIn();
  if (_buttonLoginFacebook) _buttonLoginFacebook->object().SetActive(reachable && !loggedIn);
  if (loginPitch) loginPitch->SetActive(reachable && !loggedIn);
  if (_buttonInviteFriends) _buttonInviteFriends->object().SetActive(reachable);
  if (_scrollRect) _scrollRect->SetActive(reachable && loggedIn);
  if (_noConnexionIcon) _noConnexionIcon->object().SetActive(!reachable);
}

void LeaderboardUI::AnalyticsTrack(const std::string& actionDone) {
  PlayersManager::AnalyticsTrackEvent(actionDone, "Leaderboard");
}

void LoginFBItemEnabler::OnCreate() {
  PlayersManager::OnSocialLoggedIn.Subscribe(this, [this](bool) { OnEnable(); });
}

// The offer needs all three: nobody logged in, a store item that sells lives, and no first login
// on record. The ItemMarketScript is looked up only while logged out.
void LoginFBItemEnabler::OnEnable() {
  if (!_storeItemLivesFB) return;
  _storeItemLivesFB->SetActive(!PlayersManager::IsLoggedIn() &&
                               object().Require<ItemMarketScript>().GoodID == ItemId::kLive &&
                               !Prefs().HasKey(ProfileKey::kFirstLogin));
}

}  // namespace lollimar
