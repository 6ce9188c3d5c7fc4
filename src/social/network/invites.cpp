// Inviting friends, and the link by which an invitation opened the game.
#include "engine/core/log.h"
#include "engine/data/json.h"
#include "shell/device/xaqobject.h"
#include "social/friends/players_manager.h"
#include "social/network/facebook_assistant.h"
#include "social/network/fb_result.h"

namespace lollimar {
namespace {

// Counted in real time from the bridge's answer, not from the moment the invitation was sent.
constexpr double kInviteGuardSeconds = 2;

platform::SocialIds FriendsWhoPlay() {
  platform::SocialIds ids;
  for (const PlayerData& player : PlayersManager::PlayersProfiles()) {
    if (!player.IsMe && player.FBUserInfo) ids.push_back(player.FBUserInfo->ID);
  }
  return ids;
}

}  // namespace

// The base constructor has already ruled out an error or empty data; here the answer must also be
// readable and hold "request". Both shapes of "to" end up in Recipients: ["1","2"] gives two
// entries, a bare "1" gives one, and null gives none without making the request a failure.
FB_AppRequestResultMod::FB_AppRequestResultMod(const std::string& rawData, const std::string& error)
    : FBResult(rawData, error) {
  if (IsFailed()) return;
  try {
    const Json json = Json::Parse(rawData);
    IsSucceeded = json.Has("request");
    ReuqestId = TextOf(json["request"]);
    const Json to = json["to"];
    if (to.IsArray()) {
      for (const Json& recipient : to.Items()) Recipients.push_back(TextOf(recipient));
    } else if (!to.IsNull()) {
      Recipients.push_back(TextOf(to));
    }
  } catch (const DataError& failure) {
    IsSucceeded = false;
    Log::Warning("FB_AppRequestResultMod parsing failed: {}", failure.what());
  }
}

void FacebookAssistant::SNInviteFriends(const std::string& title, const std::string& message) {
  if (_facebookSDK == nullptr) return;
  // The invitation itself is dropped here, not queued: after the login the player has to ask
  // again.
  if (!SNIsLoggedIn()) {
    autoLogin_ = QCondition::Yes;
    initializeFacebook();
    // That adapter never reports its initialisation, so the login would not follow by itself.
    if (XAQOBJECT::IsWindowsUniversal()) SNLogin(true);
    return;
  }
  // Tests and sets the flag in one step. The platform check comes first, so elsewhere the flag is
  // neither read nor set.
  if (XAQOBJECT::IsWindowsUniversal() && std::exchange(inviteInProgress_, true)) return;
  _facebookSDK->AppRequest(
      {.title = title, .message = message, .excludeIds = FriendsWhoPlay()},
      Guarded([this](const Sdk::Result& result) { OnAppRequestCompleteAction(result); }),
      Guarded([this](const platform::SocialIds& ids) { OnAppRequestCompleteActionUWP(ids); }));
}

void FacebookAssistant::OnAppRequestCompleteAction(const Sdk::Result& result) {
  const FB_AppRequestResultMod request(result.raw, result.error);
  if (request.IsFailed()) return Log::Info("Invite friends App request has failed");
  AnnounceInvited(request.Recipients);
}

void FacebookAssistant::OnAppRequestCompleteActionUWP(const platform::SocialIds& ids) {
  // Runs whatever the ids are, so an answer with nobody in it lifts the guard as well.
  StartRoutine(ReleasingInviteGuard());
  AnnounceInvited(ids);
}

// Takes a copy so that blanks can be struck out: ["", "12"] is announced as ["12"], while [""] is
// not announced at all. Both adapters' answers pass through here, which keeps the event's promise
// of a list with someone in it.
void FacebookAssistant::AnnounceInvited(platform::SocialIds ids) {
  std::erase(ids, "");
  if (!ids.empty()) OnFBFriendsInvited.Send(ids);
}

Routine FacebookAssistant::ReleasingInviteGuard() {
  co_await RealSeconds(kInviteGuardSeconds);
  inviteInProgress_ = false;
}

void FacebookAssistant::FBDeepLink(DeepLinkCallback callback) {
  if (SNIsLoggedIn()) _facebookSDK->GetDeepLink(Guarded(std::move(callback)));
}

}  // namespace lollimar
