// SrvManager: bringing back the progress that the server has kept.
#include <algorithm>

#include "engine/core/log.h"
#include "engine/data/strings.h"
#include "engine/services/preferences.h"
#include "events/events_mngr.h"
#include "profile/item_counter.h"
#include "profile/prefs_mngr.h"
#include "profile/profile_assistant.h"
#include "profile/profile_keys.h"
#include "profile/saturating_add.h"
#include "profile/user_profile_utils.h"
#include "server/server_keys.h"
#include "server/srv_manager.h"
#include "server/wire.h"
#include "shell/map/level_map.h"
#include "shell/startup/qgame_manager.h"

namespace lollimar {
namespace {

// Gives a second reply time to join the restore that is already waiting.
constexpr double kRestoreDelaySeconds = 0.5;
constexpr auto kLongAbsence = std::chrono::days(20);
constexpr int kWelcomeBackCoins = 50;

// The first case that fits sets the balance. A player last seen 30 days ago who holds 10 coins
// gets 50. Otherwise the server's balance counts, where a negative number means that it gave none;
// then the coins drop to 0 only if the server is ahead in levels.
void RestoreFreeCoins(const RootJsonResponse& reply, ProfileAssistant& profile) {
  const bool longAway = UtcNow() - reply.Progression.gameDateTime.instant() > kLongAbsence;
  if (longAway && profile.GiftBalance() < kWelcomeBackCoins) {
    profile.SetGiftBalance(kWelcomeBackCoins);
  } else if (reply.RemainingCoins >= 0) {
    profile.SetGiftBalance(reply.RemainingCoins);
  } else if (reply.Progression.gameLevel > profile.GetGameLevel()) {
    profile.SetGiftBalance(0);
  }
  // Added on top of whatever was set above: 50 coins and 5 to redeem make 55.
  if (reply.CoinsToRedeem > 0) profile.AddToGift(reply.CoinsToRedeem);
}

void RestoreLevels(const RootPlayerProgression& kept, ProfileAssistant& profile) {
  UserProfile& player = *profile.local_profile;
  // Progress never goes back: a kept level 12 replaces 7, but a kept 5 does not. The server's
  // score is taken only together with its level.
  if (kept.gameLevel > player.current_level) {
    player.current_level = kept.gameLevel;
    player.GameScoreFromServer = kept.gameScore;
  }
  for (const PlayerProgression& entry : kept.PlayerProgression) {
    if (entry.score > 0) profile.RestoreScore(entry.level, entry.levelUID, entry.score);
  }
}

}  // namespace

// A player who is not registered gets the empty text at once, without any request.
void SrvManager::GetUserDataFromServer(TextCallback callBack) {
  if (IsRegistered()) {
    instance->StartRoutine(instance->RequestUserDataFromServer(UserID(), std::move(callBack)));
  } else if (callBack) {
    callBack({});
  }
}

// The strings are taken by value because the routine outlives the call that started it.
Routine SrvManager::RequestUserDataFromServer(std::string userID, TextCallback callBack) {
  if (IsBlank(userID)) co_return;
  co_await UntilNoRequest();
  // The version is padded to three digits, so 7 is sent as "007".
  const Form form{{"appName", QGameManager::GameName()},
                  {"appversion", fmt::format("{:03}", AppVersionDigits())},
                  {"UserID", userID},
                  {"CRPT", QUENVARCrypt()}};
  Post("GetUserData.php", form, wire::TrimmedOrEmpty(std::move(callBack)));
}

Routine SrvManager::restorePlayerProgression(RootJsonResponse reply) {
  // Two registrations may be answered together. They make one restore, of the later reply.
  const bool underWay = pendingRestore_.has_value();
  // The larger amount is kept rather than the sum, so that coins named in both replies are not
  // paid twice. With 30 in the first and 10 in the second, the second reply is restored with 30.
  if (underWay) reply.CoinsToRedeem = std::max(reply.CoinsToRedeem, pendingRestore_->CoinsToRedeem);
  pendingRestore_ = reply;
  // The routine that is already waiting will pick up the reply just stored.
  if (underWay) co_return;

  Prefs().SetInt(PrefsMngr::Pref(ProfileKey::kFirstPass), 1);
  co_await Seconds(kRestoreDelaySeconds);
  // Takes the pending reply, which may have replaced this routine's own during the wait. Emptying
  // the slot lets a later reply start a restore of its own.
  reply = *std::exchange(pendingRestore_, std::nullopt);

  ProfileAssistant& profile = *ProfileAssistant::main;
  RestoreFreeCoins(reply, profile);
  RestoreLevels(reply.Progression, profile);
  RestoreRecord(reply.Progression);
  // Written once coins and levels are both in the profile, so the device gets the restored state
  // as a whole.
  UserProfileUtils::WriteProfileOnDevice(*profile.local_profile);
  Prefs().SetBool(PrefsMngr::Pref(ServerKey::Prefixed::kProgressionRecovered), true);
  StoreProgression();

  // The display and the listeners come last, when everything they read has been restored.
  ItemCounter::RefreshAll();
  if (LevelMap::main) {
    LevelMap::main->UpdateMapParameters();
    LevelMap::main->Refresh();
  }
  EventsMngr::SendOnDataRestored();
  EventsMngr::SendLevelsSynchronized();
  Log::Info("Data restored.");
}

// Coins and playing time add up, while the score keeps the better of the two: 900 here and 1200
// kept give 1200.
void SrvManager::RestoreRecord(const RootPlayerProgression& kept) {
  RootPlayerProgression& record = rootPlayerProgression;
  record.gameCoins = SaturatingAdd(record.gameCoins, kept.gameCoins);
  record.gameScore = std::max(record.gameScore, kept.gameScore);
  record.gamePlayingTime = SaturatingAdd(record.gamePlayingTime, kept.gamePlayingTime);
  // Letter case and anything after "yes" do not matter. Other answers leave the rating as it is
  // here.
  if (ToLower(kept.rated).starts_with("yes")) {
    Prefs().SetInt(ProfileKey::kRated, 1);
    record.rated = "Yes";
    record.ratedVersion = kept.ratedVersion;
  }
}

}  // namespace lollimar
