#include "playtest/monkey/watch.h"

#include <fmt/core.h>

#include <algorithm>
#include <optional>

#include "board/levels/level_profile.h"
#include "engine/core/log.h"
#include "engine/core/services.h"
#include "engine/core/time.h"
#include "platform/preference_store.h"
#include "play/session_assistant.h"
#include "playtest/bot.h"
#include "playtest/pages.h"
#include "playtest/saved_profile.h"
#include "profile/profile_assistant.h"
#include "shell/screens/cpanel.h"
#include "shell/screens/page_names.h"

namespace lollimar::playtest {
namespace {

constexpr int kLongestDeadBoardSeconds = 20;

void RequireNotNegative(std::string_view what, int count) {
  if (count < 0) throw Failure(fmt::format("the count of {} is {}", what, count));
}

void RequireNoneLower(const char* what, const UserProfile::PerLevel& before,
                      const UserProfile::PerLevel& now) {
  for (const auto& [level, best] : before) {
    const int kept = now.contains(level) ? now.at(level) : 0;
    if (kept >= best) continue;
    throw Failure(fmt::format("the {} of level {} fell from {} to {}", what, level, best, kept));
  }
}

// `limitation` is that of the attempt whose counts the session holds.
void CheckCounts(std::optional<Limitation> limitation) {
  const SessionAssistant& session = *SessionAssistant::main;
  if (session.watchdogFirings > 0) throw Failure("the watchdog fired");
  // A swap spends a move whatever the limit, so only where moves are the limit are they counted
  // down to nothing.
  if (limitation == Limitation::Moves) RequireNotNegative("moves", session.movesCount);
  RequireNotNegative("seconds", CeilToInt(session.timeLeft));
  RequireNotNegative("points", session._currentScore);
  RequireNotNegative("jellies", session.JellyChipsInField);
  RequireNotNegative("blocks", session.BlockChipsInField);
  RequireNotNegative("sugar drops", session.SugarChipsInField);
  RequireNotNegative("moving panels", *CPanel::uiAnimation);
}

bool GainedGoods(const UserProfile& before, const UserProfile& now) {
  return std::ranges::any_of(now.inventory, [&before](const auto& item) {
    return !ItemId::IsCoin(item.first) && item.second > before.Item(item.first);
  });
}

// A kill falls between two saves. It can split nothing if each step's changes are saved together.
void RequireSaved(const UserProfile& profile) {
  if (SameProgress(profile, SavedProfile(Use<platform::PreferenceStore>().Load()))) return;
  throw Failure("a change to the profile was not saved in the step that made it");
}

}  // namespace

void RequireProgressKept(const UserProfile& before, const UserProfile& now) {
  if (now.current_level < before.current_level) {
    throw Failure(fmt::format("the player fell from level {} to {}", before.current_level,
                              now.current_level));
  }
  RequireNoneLower("stars", before.stars, now.stars);
  RequireNoneLower("best score", before.score, now.score);
}

Watch::Watch() : errorsBefore_(Log::ErrorCount()) {}

double Watch::minutes() const { return static_cast<double>(steps_) / kStepsPerSecond / 60; }

void Watch::AfterStep() {
  ++steps_;
  NotePage();
  NoteAttempt();
  CheckLog();
  CheckCounts(attemptLimitation_);
  CheckProfile();
  CheckBoardAnswers();
}

void Watch::NotePage() {
  if (page_ == CurrentPage()) return;
  if (CurrentPage() == Pages::kYouWin && page_ == Pages::kField) ++wins_;
  page_ = CurrentPage();
  pages_.insert(page_);
  Log::Info("Step {}: the page {}", steps_, page_);
}

// The counts of an attempt stay in the session after it has ended, while the popup of a level with
// another limit may already be open.
void Watch::NoteAttempt() {
  if (SessionAssistant::main->attemptOpen() && LevelProfile::main) {
    attemptLimitation_ = LevelProfile::main->limitation;
  }
}

void Watch::CheckLog() const {
  if (Log::ErrorCount() == errorsBefore_) return;
  const auto& log = Log::Recent();
  const auto error =
      std::ranges::find(log.rbegin(), log.rend(), Log::Level::Error, &Log::Entry::level);
  throw Failure("an error was logged: " + (error != log.rend() ? error->text : std::string()));
}

void Watch::CheckProfile() {
  const UserProfile& now = *ProfileAssistant::main->local_profile;
  if (SameProgress(now, profile_)) return;
  for (const auto& [item, count] : now.inventory) RequireNotNegative(item, count);
  RequireProgressKept(profile_, now);
  if (Coins(now) < Coins(profile_)) {
    if (!GainedGoods(profile_, now)) throw Failure("coins were taken and nothing was given");
    ++purchases_;
  }
  RequireSaved(now);
  profile_ = now;
}

// A player who could still pause and give up has lost a life to a dead board all the same.
void Watch::CheckBoardAnswers() {
  const SessionAssistant& session = *SessionAssistant::main;
  const bool eventful = std::exchange(boardEvents_, session.eventCount) != session.eventCount;
  const bool playable = BoardTakesInput() && Time::Scale() > 0;
  if (eventful || playable || page_ != Pages::kField || session.wait) {
    boardAliveAt_ = steps_;
  } else if (steps_ - boardAliveAt_ > kLongestDeadBoardSeconds * kStepsPerSecond) {
    throw Failure("the board takes no input and nothing happens on it");
  }
}

}  // namespace lollimar::playtest
