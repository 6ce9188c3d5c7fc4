/*
 * Checks the playtest tool both from outside, as a process fed with a script, and from inside,
 * through the commands that a journey offers. The process test pairs command lines with the
 * answers they must get. The others start a game or a level, run commands, and look at the buttons
 * or the page that result. Settling comes before these checks because pages and levels need game
 * time to come to rest.
 */
#include <gmock/gmock.h>

#include "app/installation.h"
#include "engine/core/scene.h"
#include "engine/data/strings.h"
#include "engine/services/screen.h"
#include "engine/ui/rect.h"
#include "engine/ui/widgets.h"
#include "support/journey.h"
#include "support/level_journey.h"
#include "support/process.h"

namespace lollimar {
namespace {

using testing::HasSubstr;

TEST(PlaytestProgram, AnswersEveryLineAndGoesOnAfterABadOne) {
  const playtest::TemporaryFolder folder;
  const std::string shot = folder.path() / "a shot.png";
  // The order matters: Settings is tapped and left to settle before state reports its page and the
  // shot is taken. Answers are compared by substring, so an entry can name just the telling part.
  const std::pair<std::string, std::string> dialogue[] = {
      {"settle", R"({"ok":true})"},
      {"dance", R"({"ok":false,"error":"unknown command dance"})"},
      {"wait", "usage: wait SECONDS"},
      {"wait 1 2", "usage: wait SECONDS"},
      {"wait nan", "expected a number"},
      {"focus maybe", "expected one of on, off"},
      {"resize 0x0", "expected a size"},
      {"tap Nothing", "no button Nothing"},
      {"give coins 10", "there is no item coins"},
      {"give coin 10", R"({"ok":true})"},
      {"shot /dev/null/shot.png", "cannot write"},
      {"pref Nothing", R"({"ok":true,"value":null})"},
      {"resize 960x540", R"({"ok":true})"},
      {"wait 0.5", R"({"ok":true})"},
      {"tap Settings", R"({"ok":true})"},
      {"settle", R"({"ok":true})"},
      {"state", R"("page":"Settings")"},
      {"shot " + shot, R"({"ok":true})"},
  };
  // The leading blank line must get no answer, or the number of answers below would be one too
  // high.
  std::string script = "\n";
  for (const auto& [command, answer] : dialogue) script += command + "\n";

  Process playtest({ProgramFolder() / "playtest", "script", "--seed", "3"}, script);
  // Failed commands do not end the run or change its exit code.
  EXPECT_EQ(playtest.Wait(), 0) << playtest.errors();
  const std::vector<std::string> answers = Split(Trim(playtest.output()), '\n');
  ASSERT_EQ(answers.size(), std::size(dialogue));
  for (std::size_t i = 0; i < answers.size(); ++i) {
    EXPECT_THAT(answers[i], HasSubstr(dialogue[i].second)) << dialogue[i].first;
  }
  // The path contains a space, so the file exists only if the command took the rest of its line as
  // one name. A PNG file starts with these four bytes.
  EXPECT_TRUE(ReadFile(shot).starts_with("\x89PNG"));
}

using Playtest = Journey;

TEST_F(Playtest, ACoveredButtonIsNeitherListedNorTapped) {
  Start();
  ASSERT_THAT(Buttons(), testing::Contains("Settings"));
  // A button without a picture on a canvas far in front is enough to cover the rest. Settings was
  // listed before, so its absence afterwards is due to the cover.
  game().scene().Instantiate("Cover", [](Object& cover) {
    cover.Add<Rect>();
    cover.Add<Canvas>().depth = 1000;
    cover.Add<Button>();
  });
  Settle();
  EXPECT_THAT(Buttons(), testing::ElementsAre("Cover"));
  EXPECT_THROW(Tap("Settings"), playtest::Failure);
}

TEST_F(Playtest, TheGameStartsAsEveryPlatform) {
  using platform::RuntimePlatform;
  const std::pair<Platform, RuntimePlatform> cases[] = {
      {Platform::Linux, RuntimePlatform::LinuxPlayer},
      {Platform::Android, RuntimePlatform::Android},
      {Platform::IOS, RuntimePlatform::IOS},
      {Platform::WindowsStore, RuntimePlatform::WSAPlayerX64},
  };
  for (const auto& [chosen, reported] : cases) {
    // The platform must be chosen before Start, which creates the game that reports it.
    setup.options.platform = chosen;
    Start();
    EXPECT_TRUE(RunsOn(reported));
    EXPECT_FALSE(Buttons().empty());
  }
}

using SettledLevel = LevelJourney;

// A script reads the page that a move leads to straight after settling.
TEST_F(SettledLevel, StopsOnlyAtThePageThatTheLevelComesTo) {
  struct Case {
    const char* what;
    const char* members;
    std::vector<std::string> commands;
    const char* page;
  };
  // The single swipe clears the jelly at cell 0 and scores 9. That passes the first two stars at 5
  // and 6, so the last case is won with moves to spare, while a limit of 1 without a target ends
  // at the offer.
  const Case cases[] = {
      {"the last move", R"("limit": 1)", {"swipe 3 0 Left"}, "NoMoreMoves"},
      {"the offer declined",
       R"("limit": 1)",
       {"swipe 3 0 Left", "settle", "tap Decline"},
       "YouLose"},
      {"the target met",
       R"("target": "Jelly", "firstStarScore": 5, "secondStarScore": 6, "thirdStarScore": 5000)",
       {"swipe 3 0 Left"},
       "YouWin"},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    Play({"rj r g r"}, each.members);
    for (const std::string& command : each.commands) Do(command);
    Do("settle");
    EXPECT_EQ(Page(), each.page);
  }
}

}  // namespace
}  // namespace lollimar
