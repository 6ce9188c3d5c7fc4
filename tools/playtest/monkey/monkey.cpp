/*
 * Plays the game at random, in spells, until enough game time has passed, then writes one line of
 * JSON with what was reached and the violation that ended the play, if there was one. The choices
 * made here come from one seeded Dice, so adding, dropping or moving a draw changes the play that
 * a seed stands for. Each turn of PlayUntil launches a game if none is running, plays a spell and
 * ends it. The watch checks the game through afterStep, and its Failure passes up to RunMonkey,
 * while a GameOver only drops the game and the next turn starts another.
 */
#include "playtest/monkey/monkey.h"

#include <fmt/core.h>

#include <array>
#include <ostream>

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/data/json.h"
#include "playtest/monkey/antics.h"
#include "playtest/monkey/mischief.h"
#include "playtest/monkey/way_home.h"

namespace lollimar::playtest {
namespace {

struct Mood {
  float wildness;
  float curiosity;
};
// Wildness is tried first and curiosity only shares out what is left: {0.4, 0.3} gives 40% wild
// acts, 0.6 * 0.3 = 18% looking around and 42% playing on.
constexpr std::array<Mood, 7> kMoods{{{0, 0},
                                      {0.01F, 0.02F},
                                      {0.01F, 0.02F},
                                      {0.1F, 0.1F},
                                      {0.05F, 0.9F},
                                      {0.4F, 0.3F},
                                      {0.9F, 0.3F}}};

constexpr float kLongestSpellMinutes = 0.8F;
constexpr float kWayHomeChance = 0.1F;
constexpr float kRestartChance = 0.05F;
constexpr std::ptrdiff_t kLogLinesShown = 40;

// The log is kept quiet during the play, and only the way to a violation is worth reading.
void PrintLatestLog() {
  const auto& log = Log::Recent();
  // A log shorter than the limit is printed whole; without the minimum the start would lie before
  // its first entry.
  const auto lines = std::min(std::ssize(log), kLogLinesShown);
  for (auto entry = log.end() - lines; entry != log.end(); ++entry) {
    fmt::print(stderr, "{}\n", entry->text);
  }
}

}  // namespace

Monkey::Monkey(GameSetup setup) : setup_(std::move(setup)), dice_(setup_.seed) {
  // The lambda holds `this`, so a Monkey must stay where it was built. The caller's own adjustment
  // runs last and so has the final say over the mischief.
  setup_.adjustServices = [this, adjust = setup_.adjustServices](Services& services) {
    if (dice_.Chance(0.5F)) MakeMischief(services, dice_);
    if (adjust) adjust(services);
  };
}

void Monkey::PlayUntil(double minutes) {
  while (watch_.minutes() < minutes) {
    try {
      if (!game_) Launch();
      // The last spell is cut at the limit: with 10 minutes asked for and 9.7 played, a draw of
      // 0.8 ends at 10, not at 10.5.
      PlaySpell(std::min(minutes, watch_.minutes() + dice_.Range(0.0F, kLongestSpellMinutes)));
      EndSpell();
    } catch (const GameOver&) {
      game_.reset();
    }
  }
}

void Monkey::GoHome() {
  // The last spell may have ended in a restart, which leaves no game to take home.
  if (game_ && !game_->scene().finished()) FindWayHome(*game_);
}

void Monkey::Launch() {
  // Each launch gets a seed of its own that still follows from the first one. RunMonkey reports
  // the seed from its own set-up, which this does not touch.
  setup_.seed = dice_.Next();
  setup_.clock->AdvanceCalendar(std::chrono::minutes(dice_.Pick({0, 1, 45, 25 * 60})));
  game_.emplace(setup_);
  game_->afterStep = [this] { watch_.AfterStep(); };
  // Checks the state that the start itself produced, before any act; it also counts as a step in
  // minutes().
  watch_.AfterStep();
}

void Monkey::PlaySpell(double lastMinute) {
  const Mood mood = dice_.Pick(kMoods);
  const float longestPauseSeconds = dice_.Pick({0.1F, 0.4F, 1.2F});
  while (watch_.minutes() < lastMinute) {
    if (dice_.Chance(mood.wildness)) {
      DoSomethingWild(*game_, dice_);
    } else {
      dice_.Chance(mood.curiosity) ? LookAround(*game_, dice_) : PlayOn(*game_, dice_);
    }
    game_->Step();
    game_->Wait(dice_.Range(0.0F, longestPauseSeconds));
    // The end of a spell would seldom fall on a page that is seldom seen.
    if (dice_.Chance(0.5F) && pagesLeft_.insert(watch_.page()).second) GoHome();
  }
}

void Monkey::EndSpell() {
  if (dice_.Chance(kWayHomeChance)) GoHome();
  // In 95% of cases the same game goes on, with its services' behaviour decided anew.
  if (!dice_.Chance(kRestartChance)) return MakeMischief(game_->services(), dice_);
  // Half of the restarts skip Close, which stands for a killed game.
  if (dice_.Chance(0.5F)) game_->Close();
  game_.reset();
}

bool RunMonkey(const GameSetup& setup, double minutes, std::ostream& results) {
  Monkey monkey(setup);
  const Watch& watch = monkey.watch();
  std::vector<std::string> violations;
  try {
    monkey.PlayUntil(minutes);
    monkey.GoHome();
  } catch (const Failure& failure) {
    // Printed before the violation is logged below, so that the lines shown are those that led up
    // to it.
    PrintLatestLog();
    violations.push_back(fmt::format("seed {}, minute {:.2f}, page {}: {}", setup.seed,
                                     watch.minutes(), watch.page(), failure.what()));
    Log::Error("{}", violations.back());
  }
  results << Json::NewObject()
                 .Set("pages", std::vector(watch.pages().begin(), watch.pages().end()))
                 .Set("violations", violations)
                 .Set("minutes", RoundToInt(watch.minutes()))
                 .Set("wins", watch.wins())
                 .Set("purchases", watch.purchases())
                 .Dump()
          << std::endl;
  return violations.empty();
}

}  // namespace lollimar::playtest
