/*
 * Keeps one shared list of players and fills it in stages. OnCreate puts the player's own entry in
 * first, OnStart then adds what the cache holds, and a login lets the social network add its
 * users. When a stage yields a list, the game server is asked for scores, and its replies meet in
 * parseFriendsList, which merges them by social id, sorts, announces and saves.
 */
#include "social/friends/players_manager.h"

#include <algorithm>
#include <stdexcept>
#include <tuple>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/data/json.h"
#include "engine/data/strings.h"
#include "engine/services/preferences.h"
#include "engine/services/screen.h"
#include "events/analytics_context.h"
#include "events/events_mngr.h"
#include "events/xanalytics.h"
#include "profile/profile_assistant.h"
#include "server/server_keys.h"
#include "server/srv_manager.h"
#include "server/wire.h"
#include "shell/device/xaqobject.h"
#include "shell/startup/qgame_manager.h"
#include "social/friends/friends_cache.h"
#include "social/network/facebook_assistant.h"

namespace lollimar {
namespace {

constexpr const char* kInvitation = "Hi, I invite you to play with me this delicious game: ";
constexpr const char* kIosScheme = "fb";

// Orders by level, then score, then stars, highest first: (12, 300, 5) comes before (12, 250, 9),
// since the score decides before the stars do. Players equal in all three keep their order. Going
// through PlayersProfiles() refreshes the player's own numbers before they are compared.
void sortPlayersProfilesList() {
  std::ranges::stable_sort(
      PlayersManager::PlayersProfiles(), std::greater(), [](const PlayerData& player) {
        return std::tuple(player.PlayerLevel, player.PlayerScore, player.PlayerStars);
      });
}

// No value means the text could not be read, and the caller stops; an empty list is a valid answer
// and is still announced and saved. Every record is converted before the friends list is touched,
// so a DataError halfway leaves that list as it was.
std::optional<std::vector<PlayerDataLight>> ReadScores(const std::string& text) {
  try {
    const Json list = Json::Parse(text, "friends' scores");
    if (!list.IsArray()) list.Expected("a list");
    std::vector<PlayerDataLight> scores;
    for (const Json& record : list.Items()) scores.push_back(PlayerDataLight::FromJson(record));
    return scores;
  } catch (const DataError& error) {
    Log::Warning("{}", error.what());
    return std::nullopt;
  }
}

// The event goes out for false too, with an empty package, while the referrer preference is
// written only for true and otherwise left alone.
void OfferTheWayBack(bool openedByTheNetwork, const std::string& package) {
  EventsMngr::SendEnableBackToFacebook(openedByTheNetwork, openedByTheNetwork ? package : "");
  if (openedByTheNetwork) Prefs().SetString(ServerKey::kStartReferrer, "Facebook");
}

void FollowDeepLink(const DeepLink& link) {
  if (link.contains("app_name") && link.contains("package")) {
    const std::string& package = link.at("package");
    OfferTheWayBack(ToLower(link.at("app_name")) == "facebook" && !package.empty(), package);
  } else if (RunsOnIOS() && link.contains("target_url")) {
    OfferTheWayBack(ToLower(link.at("target_url")).starts_with(kIosScheme), kIosScheme);
  }
}

}  // namespace

PlayersManager& PlayersManager::Instance() {
  if (!instance_) instance_ = Scene::Current().NewObject("Players").Add<PlayersManager>();
  return *instance_;
}

// The player's numbers are copied in at reading time, so code that uses *profiles_ directly gets
// them as of the last call here. Without a manager or a profile the list is returned as it stands.
// Callers get the shared list itself, and their changes stay in it.
PlayerList& PlayersManager::PlayersProfiles() {
  IPlayerData* player = instance_ ? instance_->player_ : nullptr;
  if (PlayerData* me = FindMe(*profiles_); me != nullptr && player != nullptr) {
    me->PlayerLevel = player->PlayerLevel();
    me->PlayerScore = player->PlayerScore();
    me->PlayerStars = player->PlayerStars();
  }
  return *profiles_;
}

bool PlayersManager::IsLoggedIn() {
  return instance_ && instance_->_fBSocialNetwork && instance_->FBSocialNetwork()->SNIsLoggedIn();
}

ISocialNetwork* PlayersManager::FBSocialNetwork() const { return _fBSocialNetwork.get(); }

void PlayersManager::OnCreate() {
  instance_ = this;
  player_ = ProfileAssistant::main.get();
  // The list is static and may already hold the player's entry from an earlier manager; a second
  // one would show the player twice.
  if (FindMe(*profiles_) == nullptr) {
    profiles_->push_back({.IsMe = true});
    if (const int count = static_cast<int>(_LocalDumbAvatars.size()); count > 0) {
      profiles_->back().DumbAvatar = _LocalDumbAvatars[Random::Range(0, count)];
    }
  }
  EventsMngr::OnUpdatedFBFriendsListFromsServer.Subscribe(this, &PlayersManager::parseFriendsList);
}

void PlayersManager::OnStart() {
  if (!_enableFacebook) return;
  initializeProfilesWithLocalData();
  if (!_fBSocialNetwork) return;

  FacebookAssistant& network = *_fBSocialNetwork;
  // Subscribing has to come before the check below, because TriggerIsFBLoggedIn can send
  // OnFBLoggedIn at once and AfterLogin would miss it.
  network.OnFBLoggedIn.Subscribe(this, &PlayersManager::AfterLogin);
  network.OnFBFriendsInvited.Subscribe(
      this, [](const platform::SocialIds& ids) { OnFBFriendsInvited.Send(ids); });
  if (network.SNIsInitialized()) {
    network.TriggerIsFBLoggedIn();
  } else if (XAQOBJECT::IsWindowsUniversal()) {
    network.SNInitilize(windowsAppId, windowsSID, QCondition::Auto);
  } else {
    // An empty app id makes the assistant choose the Init overload that takes no ids. The Windows
    // adapter throws from that one, hence the branch above.
    network.SNInitilize("", "", QCondition::Auto);
  }
}

void PlayersManager::OnFocus(bool focused) {
  if (focused && IsLoggedIn()) getFBDeepLink();
}

// Sorted before the event, so that subscribers draw the rows in order. When nothing is loaded
// there is neither an event nor a request, and the list waits for a login.
void PlayersManager::initializeProfilesWithLocalData() {
  if (!FriendsCache::LoadInto(PlayersProfiles())) return;
  sortPlayersProfilesList();
  OnLocalPlayersProfilesReady.Send();
  requestFriendsDataFromServer();
}

// The login events go out before the list is filled, so their handlers still see the old entries.
// The new ones are announced by OnServerPlayersProfilesReady once scores arrive.
void PlayersManager::AfterLogin(bool success) {
  OnSocialLoggedIn.Send(success);
  OnFacebookLoggedIn.Send(success);
  if (success) {
    _fBSocialNetwork->SNPopulateUsersList(
        PlayersProfiles(), Guarded([this](const PlayerList& list) { onFBPlayersListReady(list); }));
  }
  getFBDeepLink();
}

// The argument only tells whether anything was found; the request below reads profiles_, which the
// network was given to fill.
void PlayersManager::onFBPlayersListReady(const PlayerList& list) {
  if (list.empty()) return;
  SrvManager::SendSocialInformationsToServer(QSocialNetworks::Facebook);
  requestFriendsDataFromServer();
}

// Each friend goes out with an id only, the numbers staying kUnknown. Entries without social
// information and the player's own are left out, and the request is made even when no friend
// remains.
void PlayersManager::requestFriendsDataFromServer() {
  std::vector<PlayerDataLight> friends;
  for (const PlayerData& player : *profiles_) {
    if (player.FBUserInfo && !player.FBUserInfo->Me) friends.push_back({player.FBUserInfo->ID});
  }
  StartRoutine(SrvManager::wRequestFriendsData(
      std::move(friends), QSocialNetworks::Facebook,
      Guarded([this](const std::string& reply) { parseFriendsList(reply); })));
}

void PlayersManager::parseFriendsList(const std::string& reply) {
  const std::string text = wire::OneLine(reply);
  if (text.empty()) return;
  const auto scores = ReadScores(text);
  if (!scores) return;

  for (const PlayerDataLight& record : *scores) {
    PlayerData* player = FindBySocialId(*profiles_, record.FBUserID);
    // Ids that are not on the list are skipped, and a record without a level leaves the friend's
    // numbers alone. Otherwise missing numbers are raised to the minimum: level 0, score -1, stars
    // -1 become 1, 0, 0. The level must reach 1, since the leaderboard hides players below it.
    if (player == nullptr || record.PlayerLevel == PlayerDataLight::kUnknown) continue;
    player->PlayerLevel = std::max(record.PlayerLevel, 1);
    player->PlayerScore = std::max(record.PlayerScore, 0);
    player->PlayerStars = std::max(record.PlayerStars, 0);
  }
  sortPlayersProfilesList();
  OnServerPlayersProfilesReady.Send(*profiles_);
  FriendsCache::Save(*profiles_);
}

void PlayersManager::LoginToFacebook(bool immediate) {
  if (!_enableFacebook) return;
  if (!_fBSocialNetwork) throw std::invalid_argument("FBSocialNetwork isn't initialized!!!");
  // With a login in place the announcement is repeated instead, which runs AfterLogin again and so
  // refills the list.
  if (_fBSocialNetwork->SNIsLoggedIn()) {
    _fBSocialNetwork->TriggerIsFBLoggedIn();
  } else {
    _fBSocialNetwork->SNLogin(immediate);
  }
}

void PlayersManager::LoginToFacebook(const std::string& originOfCall) {
  LoginToFacebook(true);
  AnalyticsTrackEvent("LoginToFacebook clicked", originOfCall);
}

void PlayersManager::InviteFriends(const std::string& originOfCall) {
  _fBSocialNetwork->SNInviteFriends(QGameManager::GameName(), kInvitation + webPageLink);
  AnalyticsTrackEvent("InviteFriends clicked", originOfCall);
}

void PlayersManager::AnalyticsTrackEvent(const std::string& actionDone,
                                         const std::string& originOfCall) {
  if (IsBlank(actionDone)) throw std::invalid_argument("actionDone should not be null or empty!!!");
  XAnalytics::TrackEvent(
      actionDone,
      AnalyticsContext::Around({{"OriginOfCall", IsBlank(originOfCall) ? "Unknown" : originOfCall},
                                AnalyticsContext::PlayerLevel()}));
}

void PlayersManager::getFBDeepLink() {
  if (_fBSocialNetwork) _fBSocialNetwork->FBDeepLink(FollowDeepLink);
}

}  // namespace lollimar
