// SrvManager: the statistics upload.
//
// Play goes on while an upload is under way. So only one is under way at a time, and an accepted
// one takes off the counters just what it carried.
#include <fmt/format.h>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/data/json.h"
#include "engine/services/preferences.h"
#include "engine/services/screen.h"
#include "events/events_mngr.h"
#include "profile/prefs_mngr.h"
#include "profile/profile_assistant.h"
#include "profile/profile_keys.h"
#include "profile/saturating_add.h"
#include "profile/store/store_inventory.h"
#include "server/server_keys.h"
#include "server/server_prefs.h"
#include "server/srv_manager.h"
#include "server/wire.h"
#include "shell/device/device_enums.h"
#include "shell/startup/qgame_manager.h"

namespace lollimar {
namespace {

namespace Prefixed = ServerKey::Prefixed;

// Takes the key without its prefix, since Pref is applied here. Passing a key that has been
// through Pref already would apply it twice.
std::string PrefixedNumber(const char* key) {
  return std::to_string(Prefs().GetInt(PrefsMngr::Pref(key)));
}

bool InFirstPlay() {
  return Prefs().GetInt(PrefsMngr::Pref(Prefixed::kFirstPlay)) == ServerPrefs::kInFirstPlay;
}

// Reads the same counters as CountersSinceUpload. SendStatsToServer calls both without a wait in
// between, so the form and the amounts later taken off agree.
SrvManager::Form StatisticsForm() {
  const Preferences& prefs = Prefs();
  ProfileAssistant& profile = *ProfileAssistant::main;
  // The version digits are padded to three places: 121 goes as "121", while 12 would go as "012".
  SrvManager::Form form{{"CRPT", SrvManager::QUENVARCrypt()},
                        {"DUI", SrvManager::DUI()},
                        {"OS", DeviceInfo().operatingSystem},
                        {"Started", std::to_string(prefs.GetInt(ServerKey::kStartsSinceUpload))},
                        {"Played", PrefixedNumber(Prefixed::kPlays)},
                        {"TotalPlayedTime", PrefixedNumber(Prefixed::kPlaySeconds)},
                        {"GameScore", std::to_string(profile.PlayerScore())},
                        {"BestScoreTime", PrefixedNumber(Prefixed::kBestScoreTime)},
                        {"GameStars", std::to_string(profile.PlayerStars())},
                        {"RatingReward", PrefixedNumber(Prefixed::kRatingReward)},
                        {"Progression", prefs.GetString(PrefsMngr::Pref(Prefixed::kProgression))},
                        {"appversion", fmt::format("{:03}", SrvManager::AppVersionDigits())},
                        {"appVersionFull", fmt::to_string(SrvManager::AppVersionFull())},
                        {"appName", QGameManager::GameName()},
                        {"RemainingCoins", std::to_string(profile.PaidCoinBalance())}};
  wire::AddUserId(form);
  // AddSocialId adds its fields as it is tested, so they go even when no friends list is stored.
  // The list itself never goes without a social id.
  if (wire::AddSocialId(form, QSocialNetworks::Facebook) && prefs.HasKey(ServerKey::kFriendsList)) {
    form.emplace_back("FriendsList", prefs.GetString(ServerKey::kFriendsList));
  }
  if (prefs.HasKey(PrefsMngr::Pref(Prefixed::kCoinsAcquired))) {
    form.emplace_back("TotalCredits", PrefixedNumber(Prefixed::kCoinsAcquired));
  }
  if (InFirstPlay()) {
    form.emplace_back("FirstScore", PrefixedNumber(Prefixed::kFirstScore));
    form.emplace_back("FirstScoreTime", PrefixedNumber(Prefixed::kFirstScoreTime));
  }
  wire::AddUnlessEmpty(form, "Inventory", prefs.GetString(ProfileKey::kStoreInventory));
  wire::AddUnlessEmpty(form, "InstallReferrer", prefs.GetString(ServerKey::kInstallReferrer));
  wire::AddUnlessEmpty(form, "StartReferrer", prefs.GetString(ServerKey::kStartReferrer));
  return form;
}

// By key. One that does not exist yet is left out, and so stays that way.
std::map<std::string, int> CountersSinceUpload() {
  std::map<std::string, int> counters;
  for (const std::string& key :
       {std::string(ServerKey::kStartsSinceUpload), PrefsMngr::Pref(Prefixed::kPlays),
        PrefsMngr::Pref(Prefixed::kPlaySeconds), PrefsMngr::Pref(Prefixed::kFinishedPlays),
        PrefsMngr::Pref(Prefixed::kRatingReward), PrefsMngr::Pref(Prefixed::kCoinsAcquired)}) {
    // FinishUpload writes back every key collected here. Were a missing kCoinsAcquired entered as
    // 0, it would come into being then, and the first coin purchase would no longer start from
    // kStartingCoins.
    if (Prefs().HasKey(key)) counters[key] = Prefs().GetInt(key);
  }
  return counters;
}

// A reply that can't be parsed leaves the text empty, so no event is sent and the upload still
// counts as accepted. Line breaks and blanks are removed only for the test; listeners get the text
// as it came.
void HandOnFriends(const std::string& reply) {
  std::string friends;
  try {
    friends = RootJsonProgressionResponse::Parse(reply).FBFriendsList;
  } catch (const DataError& error) {
    Log::Warning("Unable to Deserialize RootJsonProgressionResponse! {}", error.what());
  }
  if (!wire::OneLine(friends).empty()) EventsMngr::SendUpdatedFBFriendsListFromsServer(friends);
}

// The whole list is kept as one text, so each purchase reads it, adds to it and writes it back.
void CountBooster(const std::string& name, int count) {
  const std::string key = PrefsMngr::Pref(Prefixed::kBoostersAcquired);
  PurchasedBoostersList list = PurchasedBoostersList::FromText(Prefs().GetString(key));
  list.Add(name, count);
  Prefs().SetString(key, list.ToText());
}

}  // namespace

// What an upload carries of all that is forgotten once it is accepted.
struct SrvManager::Upload {
  // Values at the time of sending, by full preference key.
  std::map<std::string, int> counters;
  std::string storeStatistics;
  RootPlayerProgression progression;
  bool firstPlay = false;
};

// While an upload is under way, a call only sets uploadAgain_, so three calls during one upload
// lead to a single further one. With none under way, the same assignment clears the flag.
void SrvManager::SendStatsToServer() {
  if (!_isValidDUI()) return;
  uploadAgain_ = uploading_;
  if (uploading_) return;

  // Taken before the request and copied into the callback, so that play during the upload can't
  // change what is taken off afterwards.
  const Upload upload{CountersSinceUpload(), Prefs().GetString(ProfileKey::kStoreInventory),
                      rootPlayerProgression, InFirstPlay()};
  uploading_ = true;
  Post("PlayersStat.php", StatisticsForm(), [this, upload](const std::string& body, bool success) {
    // Cleared before the follow-up below, which would otherwise find an upload under way and send
    // nothing. FinishUpload also precedes the follow-up, so accepted amounts don't go twice. After
    // a failure the counters are untouched, and the next upload carries them.
    uploading_ = false;
    if (success && wire::HasSuccessMarker(body)) FinishUpload(upload, body);
    if (uploadAgain_) SendStatsToServer();
  });
}

void SrvManager::FinishUpload(const Upload& upload, const std::string& reply) {
  Preferences& prefs = Prefs();
  for (const auto& [key, sent] : upload.counters) {
    const int now = prefs.GetInt(key);
    // With 5 sent and 8 stored now, 3 remain for the next upload; with 5 or fewer stored, 0
    // remain. A negative amount sent takes nothing off: -2 sent and 3 stored leaves 3.
    prefs.SetInt(key, now > sent ? SaturatingAdd(now, -std::max(sent, 0)) : 0);
  }
  store::Inventory::ForgetUploaded(upload.storeStatistics);
  // The very first upload goes as a level starts, so the first play's score is still to come.
  if (upload.firstPlay && InFirstPlay() && prefs.GetBool(ServerKey::kUploadedOnce)) {
    prefs.SetInt(PrefsMngr::Pref(Prefixed::kFirstPlay), ServerPrefs::kFirstPlayOver);
  }
  prefs.SetBool(ServerKey::kUploadedOnce, true);
  // Changes only the record in memory, which StoreProgression then writes out.
  rootPlayerProgression.ForgetUploaded(upload.progression);
  StoreProgression();

  // Listeners come last, so an upload that one of them asks for starts from the reduced counters.
  HandOnFriends(reply);
  EventsMngr::SendOnStatsToServerOK();
}

// Coins and other items each go to two places: the progression record and a stored counter or
// list. FinishUpload reduces the record and the coin counter separately, so both must be kept up
// here.
void SrvManager::OnItemPurchased(const std::string& itemName, const std::string& /*itemPrice*/,
                                 const std::string& package, const std::string& storeCalledFrom,
                                 int goodCount, int /*initialCredits*/) {
  if (ItemId::IsCoin(itemName)) {
    rootPlayerProgression.gameCoins = SaturatingAdd(rootPlayerProgression.gameCoins, goodCount);
    const std::string key = PrefsMngr::Pref(Prefixed::kCoinsAcquired);
    // The first purchase counts from the starting coins. An accepted upload leaves the key in
    // place, if only at 0, so the starting coins enter the total once.
    const int before = Prefs().GetInt(key, RootPlayerProgression::kStartingCoins);
    Prefs().SetInt(key, SaturatingAdd(before, goodCount));
  } else {
    rootPlayerProgression.AddPurchase(itemName, goodCount, package, storeCalledFrom);
    CountBooster(itemName, goodCount);
  }
  StoreProgression();
}

}  // namespace lollimar
