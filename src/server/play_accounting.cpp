// SrvManager: counting and timing the plays, and recording their results.
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/data/json.h"
#include "engine/data/strings.h"
#include "engine/services/preferences.h"
#include "profile/prefs_mngr.h"
#include "profile/profile_keys.h"
#include "server/server_keys.h"
#include "server/server_prefs.h"
#include "server/srv_manager.h"

namespace lollimar {
namespace {

namespace Prefixed = ServerKey::Prefixed;

int GameClockSeconds() { return static_cast<int>(std::nearbyint(Time::Now())); }

}  // namespace

void SrvManager::OnStartPlaying() {
  playerScoreTimeStartValue = GameClockSeconds();
  playerScoreTime = 0;
  isPlaying = true;

  const std::string firstPlay = PrefsMngr::Pref(Prefixed::kFirstPlay);
  if (Prefs().GetInt(firstPlay) == ServerPrefs::kFirstPlayAhead) {
    Prefs().SetInt(firstPlay, ServerPrefs::kInFirstPlay);
  }
  ServerPrefs::AddTo(PrefsMngr::Pref(Prefixed::kPlays), 1);
  ServerPrefs::MigrateToPlainKey(ServerKey::kPlaysInAll, ServerPrefs::Type::Integer);
  ServerPrefs::AddTo(ServerKey::kPlaysInAll, 1);
  if (!Prefs().GetBool(ServerKey::kUploadedOnce)) SendStatsToServer();
}

void SrvManager::OnUpdate() {
  if (isPlaying && !appIsPaused) playerScoreTime = GameClockSeconds() - playerScoreTimeStartValue;
}

void SrvManager::OnPlayerProgress(const LevelResult& result) {
  Preferences& prefs = Prefs();
  if (prefs.GetBool(PrefsMngr::Pref(Prefixed::kRegisteredWithoutDeviceId)) && _isValidDUI()) {
    tryRegiterOnServer();
  }
  rootPlayerProgression.rated = prefs.GetString(ProfileKey::kRatedState);
  rootPlayerProgression.ratedVersion = prefs.GetInt(ProfileKey::kRatedVersion);
  rootPlayerProgression.AddResult(result);
  prefs.SetInt(PrefsMngr::Pref(Prefixed::kTotalScore), rootPlayerProgression.gameScore);
  StoreProgression();
}

void SrvManager::OnEndPlaying(SendToServer uploadStatsToServer, int score) {
  Preferences& prefs = Prefs();
  isPlaying = false;
  ServerPrefs::AddTo(PrefsMngr::Pref(Prefixed::kPlaySeconds), playerScoreTime);
  KeepBestScore(score);

  bool upload = uploadStatsToServer == SendToServer::True;
  if (prefs.GetInt(PrefsMngr::Pref(Prefixed::kFirstPlay)) == ServerPrefs::kInFirstPlay) {
    prefs.SetInt(PrefsMngr::Pref(Prefixed::kFirstScore), score);
    prefs.SetInt(PrefsMngr::Pref(Prefixed::kFirstScoreTime), playerScoreTime);
    upload = true;
  } else if (uploadStatsToServer == SendToServer::Auto) {
    const std::string finishedPlays = PrefsMngr::Pref(Prefixed::kFinishedPlays);
    ServerPrefs::AddTo(finishedPlays, 1);
    upload = prefs.GetInt(finishedPlays) >= setToserverEveryNSessions;
  }
  if (upload) SendStatsToServer();
}

void SrvManager::OnPlayerLose(int playerScore, bool uploadStatsToServer) {
  OnEndPlaying(uploadStatsToServer ? SendToServer::True : SendToServer::False, playerScore);
}

// A play that names no score is judged by the player's total.
void SrvManager::KeepBestScore(int score) const {
  Preferences& prefs = Prefs();
  const int judged = score != 0 ? score : prefs.GetInt(PrefsMngr::Pref(Prefixed::kTotalScore));
  if (judged <= prefs.GetInt(PrefsMngr::Pref(Prefixed::kBestScore))) return;
  prefs.SetInt(PrefsMngr::Pref(Prefixed::kBestScore), judged);
  prefs.SetInt(PrefsMngr::Pref(Prefixed::kBestScoreTime), playerScoreTime);
}

void SrvManager::populatePlayerProgressionList() {
  const std::string text = Prefs().GetString(PrefsMngr::Pref(Prefixed::kProgression));
  if (IsBlank(text)) return;
  try {
    rootPlayerProgression = RootPlayerProgression::FromJson(Json::Parse(text));
  } catch (const DataError& error) {
    Log::Warning("Unable to deserialize PlayerProgression! Exception: {}", error.what());
  }
}

void SrvManager::StoreProgression() const {
  Prefs().SetString(PrefsMngr::Pref(Prefixed::kProgression), rootPlayerProgression.ToJson().Dump());
  Prefs().Save();
}

}  // namespace lollimar
