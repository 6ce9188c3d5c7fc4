// Filling the friends list from the social network: two queries side by side, then the faces.
#include <set>

#include "engine/core/log.h"
#include "engine/data/json.h"
#include "server/srv_manager.h"
#include "shell/device/xaqobject.h"
#include "social/friends/faces.h"
#include "social/network/facebook_assistant.h"

namespace lollimar {
namespace {

constexpr const char* kPersonFields = "id,birthday,name,first_name,last_name,email,locale,picture";
constexpr int kFriendsLimit = 50;

// The same person keeps the old face until a new one has arrived.
void Renew(PlayerData& player, FBUserInfo record) {
  // The face has to be taken over before the assignment below replaces the old record. With
  // another ID nothing is carried over, so a new person never appears with the previous one's
  // picture.
  if (player.FBUserInfo && player.FBUserInfo->ID == record.ID) {
    record.FBFace = player.FBUserInfo->FBFace;
  }
  player.FBUserInfo = std::move(record);
}

void handleMeData(const std::string& text, PlayerList& list) {
  // Read before the list is touched, so text that throws leaves the list as it was.
  FBUserInfo record(text);
  if (PlayerData* me = FindMe(list)) {
    Renew(*me, std::move(record));
  } else {
    list.push_back({.IsMe = record.Me, .FBUserInfo = record});
  }
}

// Nobody is removed unless the whole answer could be read.
void handleFriendsData(const std::string& text, PlayerList& list) {
  const Json friends = Json::Parse(text, "friends")["friends"]["data"];
  if (!friends.IsArray()) friends.Expected("a list");
  std::set<std::string> listed;
  for (const Json& person : friends.Items()) {
    FBUserInfo record(person.Dump());
    // The player's own entry is left to handleMeData; the removal below spares it through IsMe.
    if (record.Me) continue;
    // The ID must be noted before the record is moved away two lines further down.
    listed.insert(record.ID);
    PlayerData* known = FindBySocialId(list, record.ID);
    Renew(known != nullptr ? *known : list.emplace_back(), std::move(record));
  }
  // Drops friends that the answer no longer names. With "2" and "3" listed, a friend with ID "4"
  // goes, but a player without a social record stays.
  std::erase_if(list, [&listed](const PlayerData& player) {
    return !player.IsMe && player.FBUserInfo && !listed.contains(player.FBUserInfo->ID);
  });
}

}  // namespace

void FacebookAssistant::SNPopulateUsersList(PlayerList& profiles, ListCallback callback) {
  // Replacing the pass gives up the one before it, together with the answers guarded by it. The
  // list and the callback are stored before the first query because the handlers read them from
  // pass_.
  pass_ = std::make_unique<Pass>();
  Pass& pass = *pass_;
  pass.profiles = &profiles;
  pass.onPlayerProfilesReady = std::move(callback);
  Query(kPersonFields, &FacebookAssistant::HandleMeDataResult);
  // Nested inside the "me" query, this becomes
  // me?fields=friends.limit(50).fields(id,birthday,...), so one request brings the friends with
  // their details.
  Query(fmt::format("friends.limit({}).fields({})", kFriendsLimit, kPersonFields),
        &FacebookAssistant::HandleFriendsDataResult);
}

// Turns both adapters' answers into one form for the handler: the text on success, nullopt on
// failure. When nobody is logged in the handler is not called, so the pass stays incomplete and
// its callback does not run.
void FacebookAssistant::Query(const std::string& fields, AnswerHandler handle) {
  if (!SNIsLoggedIn()) return;
  const auto fromSdk = [this, handle](const Sdk::Result& result) {
    if (!result.cancelled && result.error.empty() && !result.raw.empty()) {
      return (this->*handle)(result.raw);
    }
    Log::Warning("{}", result.error);
    (this->*handle)(std::nullopt);
  };
  const auto fromBridge = [this, handle](const Bridge::GraphResponse& response) {
    if (response.success) return (this->*handle)(response.data);
    // The handler is skipped here: this pass ends without its callback, and the login takes over.
    if (response.error && response.error->accessTokenExpired) {
      // Ending the pass keeps the other query from starting a second login.
      pass_.reset();
      StartRoutine(startFBAuth());
      return;
    }
    if (response.error) Log::Warning("{}", response.error->message);
    (this->*handle)(std::nullopt);
  };
  const std::string edge = XAQOBJECT::IsWindowsUniversal() ? "me?fields=" : "/me?fields=";
  _facebookSDK->API(edge + fields, pass_->Guarded(fromSdk), {}, pass_->Guarded(fromBridge));
}

void FacebookAssistant::HandleMeDataResult(const std::optional<std::string>& text) {
  // Without the player's own record userDataReady stays false, so the faces are never requested
  // and the pass cannot finish.
  if (!text) return;
  try {
    handleMeData(*text, *pass_->profiles);
  } catch (const DataError& error) {
    return Log::Warning("{}", error.what());
  }
  pass_->userDataReady = true;
  LoadAvatarsWhenReady();
}

void FacebookAssistant::HandleFriendsDataResult(const std::optional<std::string>& text) {
  try {
    if (text) handleFriendsData(*text, *pass_->profiles);
  } catch (const DataError& error) {
    Log::Info("{}", error.what());
  }
  // Set even when the friends could not be read, so the player's own record still goes through
  // with the friends the list already had.
  pass_->friendsDataReady = true;
  LoadAvatarsWhenReady();
}

void FacebookAssistant::LoadAvatarsWhenReady() {
  // Each handler calls this after setting its flag, so whichever answer comes second passes, in
  // either order.
  if (!pass_->userDataReady || !pass_->friendsDataReady) return;
  SrvManager::LoadAvatars(*pass_->profiles,
                          pass_->Guarded([this](const PlayerList& list) { saveAvatars(list); }));
}

void FacebookAssistant::saveAvatars(const PlayerList& list) {
  for (const PlayerData& player : list) {
    if (player.FBUserInfo) SaveFace(*player.FBUserInfo);
  }
  // Moved out first because the reset destroys the pass that holds it. Calling it last leaves no
  // pass open, so the callback may start a new one.
  const ListCallback ready = std::move(pass_->onPlayerProfilesReady);
  pass_.reset();
  if (ready) ready(list);
}

}  // namespace lollimar
