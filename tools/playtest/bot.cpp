/*
 * Plays levels by swiping on the board and reports each game as JSON. RunBot has PlayGame make a
 * separate Game for each result; PlayGame starts the level, and PlayUntilDecided steps it, making
 * a move whenever the board has been ready long enough, until a deciding page shows. Moves are
 * found through SessionAssistant::main, so the functions that take a Game expect its scene to be
 * the current one.
 */
#include "playtest/bot.h"

#include <fmt/core.h>

#include <algorithm>
#include <functional>
#include <ostream>

#include "board/field/field_assistant.h"
#include "board/grid/utils.h"
#include "board/levels/level.h"
#include "engine/core/log.h"
#include "engine/data/json.h"
#include "play/session_assistant.h"
#include "playtest/levels.h"
#include "playtest/pages.h"
#include "profile/profile_assistant.h"
#include "shell/screens/page_names.h"

namespace lollimar::playtest {
namespace {

constexpr double kThinkingSeconds = 1.5;
constexpr double kLongestGameSeconds = 30 * 60;

bool Decided() {
  const std::string& page = CurrentPage();
  return page == Pages::kYouWin || page == Pages::kYouLose || page == Pages::kNoMoreMoves;
}

void PlayUntilDecided(Game& game, const std::function<void()>& afterStep) {
  const SessionAssistant& session = *SessionAssistant::main;
  if (!Decided() && !session.attemptOpen() && !FieldAssistant::main->loading()) {
    throw Failure("no level is being played");
  }

  const double deadline = Time::Unscaled() + kLongestGameSeconds;
  double thinkingSince = Time::Unscaled();
  double lastEventAt = Time::Unscaled();
  int events = session.eventCount;
  while (!Decided()) {
    const double now = Time::Unscaled();
    // exchange stores the new count and hands back the old, so a change from 7 to 8 compares 7
    // with 8 and restarts the patience clock.
    if (std::exchange(events, session.eventCount) != session.eventCount) lastEventAt = now;
    if (now - lastEventAt > Game::kPatienceSeconds) {
      throw Failure(fmt::format("nothing happens any more on the page {}", CurrentPage()));
    }
    if (now > deadline) throw Failure("the level does not end");

    // Restarts while the board is busy, so 1.5 seconds of unbroken readiness come before a move.
    // It restarts after a move too, or a swipe that changed nothing would be repeated at the next
    // step.
    if (!BoardTakesInput()) thinkingSince = now;
    if (now - thinkingSince >= kThinkingSeconds) {
      MakeBestMove(game);
      thinkingSince = now;
    }
    game.Step();
    afterStep();
  }
  AwaitPanels(game);
}

// What balancing needs to know of a game, and the session does not keep.
struct Details {
  int playScore = 0;  // when the target was met; failing that, when play ended
  bool targetMet = false;
  int shuffles = 0;
  bool wasPlaying = true;

  void Observe(const SessionAssistant& session) {
    if (!session.attemptOpen() || !session.iteraction) return;
    // Counts the falls from playing to not playing: true, false, false, true, false makes 2.
    if (std::exchange(wasPlaying, session.isPlaying) && !session.isPlaying) ++shuffles;
    // Once the target is met the score below stands still, which keeps later points out. On a
    // level without a target it goes on following the session's score.
    if (targetMet) return;
    playScore = session._currentScore;
    targetMet = LevelProfile::main->target != FieldTarget::None && session.TargetIsMet();
  }
};

// Unlike a longer limit, this leaves the sugar to come when it would have.
void GrantOvertime(SessionAssistant& session) {
  // The extra moves also mark that the grant was made, so it is not made twice. A limit of 30 adds
  // 30 moves and 30 seconds, without asking which of the two the level counts.
  if (!session.LimitUsedUp() || session.addedExtraMoves > 0) return;
  const int limit = LevelProfile::main->limit;
  session.movesCount += limit;
  session.addedExtraMoves = limit;
  session.timeLeft += static_cast<float>(limit);
  session.addedExtraTime = static_cast<float>(limit);
}

Json PlayGame(const GameSetup& setup, int level, const BotPlan& plan) {
  // Taken before the Game exists, so that errors at start-up count against this game.
  const int errorsBefore = Log::ErrorCount();
  Game game(setup);
  StartLevel(game, level);
  SessionAssistant& session = *SessionAssistant::main;
  const double start = Time::Unscaled();
  Details details;
  try {
    PlayUntilDecided(game, [&] {
      if (plan.details) details.Observe(session);
      if (plan.overtime) GrantOvertime(session);
    });
    session.Continue();
    game.WaitUntil("the level to end", [&] { return !session.attemptOpen(); });
  } catch (const Failure& failure) {
    // Logged rather than passed on, so the failure adds to "errors" and the remaining games are
    // still played.
    Log::Error("Level {}: {}", level, failure.what());
  }

  const bool won = CurrentPage() == Pages::kYouWin;
  Json result = Json::NewObject();
  result.Set("level", level)
      .Set("won", won)
      .Set("stars", ProfileAssistant::main->local_profile->GetLevelStars(level))
      .Set("score", session._currentScore)
      .Set("game_seconds", RoundToInt(Time::Unscaled() - start))
      .Set("watchdog", session.watchdogFirings)
      .Set("errors", Log::ErrorCount() - errorsBefore);
  if (plan.details) {
    result.Set("limit_used", session.LevelStepsCountToTarget())
        .Set("target_met", details.targetMet)
        .Set("play_score", details.playScore)
        .Set("shuffles", details.shuffles);
  }
  return result;
}

GameSetup NewPlayer(GameSetup setup, int level, int gameNumber) {
  // Two draws, not one sum, because level 2, game 3 and level 3, game 2 would share a sum.
  for (const int part : {level, gameNumber}) setup.seed = RandomSequence(setup.seed).Next() + part;
  // Copies of a set-up share its storage and clock, so each new player needs new ones.
  setup.storage = Storage::InMemory();
  setup.clock = std::make_shared<VirtualClock>();
  return setup;
}

int CountLevels(const GameSetup& setup) {
  const Game game(NewPlayer(setup, 0, 0));
  return static_cast<int>(Level::all->size());
}

}  // namespace

bool BoardTakesInput() {
  const SessionAssistant& session = *SessionAssistant::main;
  return session.CanIWait() && session.iteraction && !session.LimitUsedUp() &&
         CurrentPage() == Pages::kField;
}

void MakeMove(Game& game, const Move& move) {
  const int2 step = move.to - move.from;
  Swipe(game, move.from, Utils::SideAt(step.x, step.y));
}

// Equal moves are drawn by lot, or the bot would never leave one corner of the board.
void MakeBestMove(Game& game) {
  std::vector<Move> moves = SessionAssistant::main->FindMoves();
  if (moves.empty()) return;
  const int best = std::ranges::max_element(moves, {}, &Move::potencial)->potencial;
  // With ratings 3, 5 and 5, the 3 goes and the lot is drawn between the two 5s.
  std::erase_if(moves, [best](const Move& move) { return move.potencial < best; });
  MakeMove(game, Utils::GetRandom(moves));
}

void StartLevel(Game& game, int level) {
  Unlock(level);
  AwaitPanels(game);
  Level::LoadLevel(level, false);
  AwaitPanels(game);
  FieldAssistant::main->StartLevel();
  game.WaitUntil("the level to start", [] { return SessionAssistant::main->attemptOpen(); });
}

void Autoplay(Game& game) {
  PlayUntilDecided(game, [] {});
}

bool RunBot(const GameSetup& setup, const BotPlan& plan, std::ostream& results) {
  const int levels = CountLevels(setup);
  const int lastLevel = plan.lastLevel == 0 ? levels : plan.lastLevel;
  if (lastLevel > levels) throw Failure(fmt::format("there are only {} levels", levels));

  bool clean = true;
  for (int level = plan.firstLevel; level <= lastLevel; ++level) {
    for (int gameNumber = 0; gameNumber < plan.games; ++gameNumber) {
      const Json result = PlayGame(NewPlayer(setup, level, gameNumber), level, plan);
      clean = clean && result["errors"].AsInt() == 0 && result["watchdog"].AsInt() == 0;
      // endl flushes, so the line of a finished game is out before the next game begins.
      results << result.Dump() << std::endl;
    }
  }
  return clean;
}

}  // namespace lollimar::playtest
