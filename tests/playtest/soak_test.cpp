// Short slices of the long runs, on fixed seeds, with the program that developers use for those.
#include <gmock/gmock.h>

#include "app/installation.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "play/session_assistant.h"
#include "playtest/monkey/watch.h"
#include "playtest/monkey/way_home.h"
#include "profile/profile_assistant.h"
#include "support/level_journey.h"
#include "support/process.h"

namespace lollimar {
namespace {

using playtest::Failure;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Runs the playtest program that lies beside the test, its path put ahead of the given arguments.
// A nonzero exit is recorded as a failure with the program's error text, but the output is still
// returned, so a caller's own check runs too.
std::string Playtest(std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), ProgramFolder() / "playtest");
  Process run(arguments);
  EXPECT_EQ(run.Wait(), 0) << run.errors();
  return run.output();
}

using OnEachPlatform = testing::TestWithParam<std::string>;
INSTANTIATE_TEST_SUITE_P(Soak, OnEachPlatform,
                         testing::Values("linux", "android", "ios", "windows-store"));

TEST_P(OnEachPlatform, TheMonkeyFindsNoViolation) {
  // A check on the output proves that the monkey got as far as the Field page. The exit status,
  // checked in Playtest, is what reports a violation.
  for (const auto& [seed, language] : {std::pair("1", "en"), std::pair("2", "ar")}) {
    EXPECT_THAT(Playtest({"monkey", "--minutes", "6", "--platform", GetParam(), "--seed", seed,
                          "--language", language}),
                HasSubstr(R"("Field")"));
  }
}

TEST_P(OnEachPlatform, TheBotPlaysWithoutAnErrorOrTheWatchdog) {
  Playtest({"bot", "--levels", "58-62", "--platform", GetParam()});
}

// Compares the whole output of two processes, so anything the monkey prints that varies between
// runs, such as a real time of day, would break this.
TEST(Soak, TheSeedFixesWhatTheMonkeyDoes) {
  const std::vector<std::string> run{"monkey", "--minutes", "4", "--seed", "3"};
  EXPECT_EQ(Playtest(run), Playtest(run));
}

TEST(Soak, TheGameStartsAgainOnAWholeSaveAfterEveryKill) {
  EXPECT_THAT(Playtest({"kill", "--times", "10"}), HasSubstr(R"("kills":10)"));
}

using Violations = LevelJourney;

TEST_F(Violations, TheWatchSeesEachKind) {
  log.ExpectError("on purpose");
  const std::pair<const char*, void (*)()> cases[] = {
      {"on purpose", [] { Log::Error("on purpose"); }},
      {"watchdog", [] { ++session().watchdogFirings; }},
      {"count of moves", [] { session().movesCount = -1; }},
      {"count of spoon", [] { profile().inventory["spoon"] = -1; }},
      {"fell from level", [] { --profile().current_level; }},
      {"not saved", [] { profile().AddItem("spoon", 1); }},
      {"nothing was given", [] { ProfileAssistant::main->ConsumeCoins(5); }},
      {"takes no input", [] { session().iteraction = false; }}};
  for (const auto& [violation, cause] : cases) {
    // Fresh storage for each case, or the damage done by one cause would be loaded by the next.
    setup.storage = Storage::InMemory();
    Play({"r g b"});
    Do("give coin 10");
    Do("unlock 2");
    playtest::Watch watch;
    game().afterStep = [&watch] { watch.AfterStep(); };
    // The watch must first see a sound game for a second without throwing. Only then is a failure
    // in the longer wait below due to the cause.
    Wait(1);
    cause();
    EXPECT_THAT([&] { Wait(30); }, ThrowsMessage<Failure>(HasSubstr(violation)));
  }
}

// A swap spends a move on a level of any limit, but the moves are the count of the attempt they
// were spent in, not of the next level picked.
TEST_F(Violations, MovesSpentOnATimedLevelAreNotCountedOnTheNext) {
  Play({"r g b"}, R"("limitation": "Time", "limit": 30)");
  Do("unlock 2");
  playtest::Watch watch;
  game().afterStep = [&watch] { watch.AfterStep(); };
  // The limit of 30 less 36 swaps gives -6.
  session().movesCount = -6;  // as 36 swaps would leave it
  Tap("Pause");
  Tap("Home");
  Do("level 2");
  Settle();
  EXPECT_EQ(Page(), "LevelSelectedPopup");
  EXPECT_TRUE(Shows("22"));
  EXPECT_FALSE(Shows("-6"));
}

TEST_F(Violations, APageWithNoWayOutIsOne) {
  Play({"r g b"});
  Tap("Pause");
  // Without its Home button the pause page leads nowhere, and FindWayHome has to throw, not search
  // on.
  game().scene().FindObject("Home")->SetActive(false);
  EXPECT_THAT([&] { playtest::FindWayHome(game()); },
              ThrowsMessage<Failure>(HasSubstr("no way back to the map")));
}

}  // namespace
}  // namespace lollimar
