/*
 * Gathers the facts of the current level and hands them to the game server, the event bus and two
 * analytics channels. Helpers in the unnamed namespace build small property sets from the level
 * profile and the session, and the public functions join them as each receiver needs. A win or a
 * loss goes to the server first, then to the bus, then to analytics. No state is kept here: the
 * values are read at the moment of the call, so the session must have its steps, score and times
 * settled before it reports an end.
 */
#include "play/session/level_reports.h"

#include <fmt/format.h>

#include "board/levels/level_profile.h"
#include "engine/core/services.h"
#include "engine/data/strings.h"
#include "events/analytics_context.h"
#include "events/events_mngr.h"
#include "events/xanalytics.h"
#include "play/session_assistant.h"
#include "profile/profile_assistant.h"
#include "server/srv_manager.h"

namespace lollimar::LevelReports {
namespace {

using platform::Joined;

// The level profile must be set before a report that uses it is made, as it is dereferenced
// without a test.
const LevelProfile& ThisLevel() { return *LevelProfile::main; }

// Only a moves level gives "m"; any other limitation, Undefined included, gives "t".
std::string LimitationLetter() { return ThisLevel().limitation == Limitation::Moves ? "m" : "t"; }

AnalyticsProperties Limit() {
  return {{"levelLimitation", LimitationLetter()},
          {"levelStepsLimits", std::to_string(ThisLevel().limit)}};
}

AnalyticsProperties LevelContext() {
  return AnalyticsContext::Around(Joined(
      {AnalyticsContext::PlayerLevel("Current Level"), AnalyticsContext::PlayerLevel("Game Level")},
      Limit()));
}

AnalyticsProperties Result(const SessionAssistant& session) {
  // The steps are moves on a moves level and seconds otherwise, so the figure can be read only
  // together with the limitation.
  return {{"userStepsToClearLevel", std::to_string(session.LevelStepsCountToTarget())},
          {"scoreReachedBeforeAutoDestruction",
           std::to_string(session.scoreReachedBeforeAutoDestruction)},
          {"score", std::to_string(session._currentScore)}};
}

AnalyticsProperties ResultWithStars(const SessionAssistant& session, int stars) {
  return Joined(Result(session), {{"numberOfStars", std::to_string(stars)}});
}

// What the server is told of a play, whether it was won or lost.
LevelResult Played(const SessionAssistant& session) {
  // Designated initialisers must follow the order in which LevelResult declares its fields. Fields
  // not named here, such as win and stars, keep their defaults, and a loss is sent in that form.
  return {.lives = ProfileAssistant::Held(ItemId::kLive),
          .coin = ProfileAssistant::main->PaidCoinBalance(),
          .gameLevel = ProfileAssistant::main->GetGameLevel(),
          .levelUID = ThisLevel().levelUID,
          .level = ThisLevel().level,
          .limitation = LimitationLetter(),
          .steps = session.LevelStepsCountToTarget(),
          .timeElapsed = session.levelPlayingTime,
          .levelPlayingTimeTotal = session.levelPlayingTimeTotal};
}

LevelResult Win(const SessionAssistant& session, int stars) {
  // A win is the common part with more filled in, so a field added to Played reaches the server
  // for both outcomes.
  LevelResult result = Played(session);
  result.win = true;
  result.stars = stars;
  result.score = session._currentScore;
  result.scoreReachedBeforeAutoDestruction = session.scoreReachedBeforeAutoDestruction;
  result.gameScore = ProfileAssistant::main->GetGameScore();
  result.autoDestructionTime = session.autoDestructionTime;
  result.usedBoosters = session.usedBoosters;
  return result;
}

void TellServer(const LevelResult& result) {
  using enum SrvManager::SendToServer;
  SrvManager::instance->OnPlayerProgress(result);
  SrvManager::instance->OnEndPlaying(result.win ? True : Auto, 0);
}

void AnnounceEnd(const SessionAssistant& session, bool won, int stars) {
  // The last argument is true for a level played to its end; Abandon sends the same event with
  // false.
  EventsMngr::SendOnEndPlayingLevel(ThisLevel().level, session.UserLevelMatchesCount, true);
  EventsMngr::SendLevelStats(ThisLevel().level, won, LimitationLetter(), ThisLevel().limit,
                             session.LevelStepsCountToTarget(),
                             session.scoreReachedBeforeAutoDestruction, session._currentScore,
                             stars);
}

}  // namespace

void GameLevel() {
  // This is the level from the profile, not the one on the board. It is sent when a win opens the
  // next level.
  EventsMngr::SendToServer("GameLevel", std::to_string(ProfileAssistant::main->GetGameLevel()));
}

void Started() {
  SrvManager::instance->OnStartPlaying();
  XAnalytics::TrackEvent("Level Started", LevelContext());
}

// The names include "move" and "time", which GrantContinue passes through AddLevelUsedBooster, so
// continues are reported here as well as boosters.
void BoosterSpent(const std::string& boosterName, int amount) {
  Use<platform::StandardAnalytics>().ItemSpent(
      {.currencyType = platform::CurrencyType::Soft,
       .store = "UsedBoosters",
       .amount = amount,
       .itemId = boosterName,
       .balance = ProfileAssistant::main->local_profile->Item(boosterName),
       .level = std::to_string(ThisLevel().level)});
}

void Won(const SessionAssistant& session, int stars) {
  // YouWin updates the profile before it calls this, so the lives and other profile values sent
  // here are those after the win.
  TellServer(Win(session, stars));
  AnnounceEnd(session, true, stars);
  const AnalyticsProperties result = ResultWithStars(session, stars);
  Use<platform::StandardAnalytics>().LevelComplete(ThisLevel().level, Joined(Limit(), result));
  XAnalytics::TrackEvent("Level Win", Joined(LevelContext(), result));
}

void Lost(const SessionAssistant& session) {
  TellServer(Played(session));
  AnnounceEnd(session, false, 0);
  // This call carries a star count of 0, while the "Level Lose" event below has no star property
  // at all.
  Use<platform::StandardAnalytics>().LevelFail(ThisLevel().level,
                                               Joined(Limit(), ResultWithStars(session, 0)));
  XAnalytics::TrackEvent("Level Lose", Joined(LevelContext(), Result(session)));
}

// Sends one analytics event only; Abandon has already told the bus. As it runs after the attempt
// is closed, closing must leave timeLeft and movesCount as they were.
void Quit(const SessionAssistant& session, const std::string& originOfCall) {
  // Gives the amount only for the limitation the level has. With 7 moves left on a moves level,
  // MovesLeft is "7" and TimeLeft is "N/A".
  const auto leftOf = [](Limitation limitation, auto amount) {
    return ThisLevel().limitation == limitation ? fmt::to_string(amount) : "N/A";
  };
  const AnalyticsProperties origin{
      {"OriginOfCall", IsBlank(originOfCall) ? "Unknown!" : originOfCall}};
  const AnalyticsProperties left{{"TimeLeft", leftOf(Limitation::Time, session.timeLeft)},
                                 {"MovesLeft", leftOf(Limitation::Moves, session.movesCount)}};
  XAnalytics::TrackEvent("Quit Level", Joined(Joined(origin, LevelContext()), left));
}

}  // namespace lollimar::LevelReports
