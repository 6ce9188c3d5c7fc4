// The programs themselves, started with what they cannot work with.
#include <gmock/gmock.h>

#include <fstream>

#include "app/command_line.h"
#include "app/installation.h"
#include "desktop/data_folder.h"
#include "engine/data/strings.h"
#include "support/process.h"

namespace lollimar {
namespace {

using testing::HasSubstr;
using Words = std::vector<std::string>;

// Starts the real programs as child processes and judges them by their exit code, output and
// errors.
class CommandLine : public testing::Test {
 protected:
  // From another directory, with no display, and with the default data folder inside `folder`.
  Process Launch(const std::filesystem::path& program, const Words& arguments) const {
    // env removes what the machine running the tests might lend: a display, a video driver or an
    // access key of its own. Starting in / keeps relative paths from leading to the program's
    // files by chance.
    Words command{"env",
                  "--chdir=/",
                  "-uDISPLAY",
                  "-uWAYLAND_DISPLAY",
                  "-uXDG_RUNTIME_DIR",
                  "-uSDL_VIDEODRIVER",
                  "-uLOLLIMAR_ACCESS_KEY",
                  "XDG_DATA_HOME=" + folder.path().string(),
                  program};
    command.insert(command.end(), arguments.begin(), arguments.end());
    return Process(command);
  }

  void ExpectRefusal(const std::filesystem::path& program, const Words& arguments,
                     const std::string& cause) const {
    SCOPED_TRACE(JoinText(arguments, " "));
    Process process = Launch(program, arguments);
    EXPECT_EQ(process.Wait(), 1);
    EXPECT_EQ(process.output(), "");
    // One line with its line break splits into that line and an empty string, so a second line or
    // a missing break fails.
    EXPECT_THAT(Split(process.errors(), '\n'), testing::ElementsAre(HasSubstr(cause), ""));
  }

  playtest::TemporaryFolder folder;
  const std::filesystem::path game = ProgramFolder() / "lollimar";
};

TEST_F(CommandLine, HelpAndVersionNeedNoDisplay) {
  Process help = Launch(game, {"--help"});
  Process version = Launch(game, {"--version"});
  EXPECT_EQ(help.Wait(), 0);
  EXPECT_EQ(version.Wait(), 0);
  EXPECT_THAT(help.output(), HasSubstr("--data-dir"));
  EXPECT_EQ(version.output(), "lollimar " + GameVersion() + "\n");
}

TEST_F(CommandLine, BadInputGivesOneLineThatNamesTheCause) {
  // Keeps its folder in use, as a running game would. It has to live until the loop is done, or
  // the last case would not be refused.
  const desktop::DataFolder held(folder.path() / "held");
  // With no arguments the missing display is the cause. /dev/null is not a folder, so nothing can
  // be created below it, whoever runs the tests. The https server gets past the check of its
  // scheme and is then refused for want of a key.
  const std::pair<Words, std::string> cases[] = {
      {{}, "display"},
      {{"--colour"}, "--colour"},
      {{"--size", "540"}, "--size: expected WxH"},
      {{"--size", "0x960"}, "--size: expected WxH"},
      {{"--platform", "toaster"}, "linux, android, ios, windows-store"},
      {{"--store", "corner"}, "play, galaxy, amazon, huawei"},
      {{"--language", "../en"}, "--language"},
      {{"--server", "example.com"}, "https://"},
      {{"--server", "https://example.com"}, "LOLLIMAR_ACCESS_KEY"},
      {{"--data-dir", "/dev/null/save"}, "cannot write to the data folder /dev/null/save"},
      {{"--data-dir", held.path()}, "already running"},
  };
  for (const auto& [arguments, cause] : cases) ExpectRefusal(game, arguments, cause);
}

TEST_F(CommandLine, AFaultyDataFileIsNamed) {
  // The copied program reads the data folder beside it, so the faulty file goes into a copy and
  // the shipped data stays untouched.
  const std::filesystem::path copy = folder.path() / "playtest";
  copy_file(ProgramFolder() / "playtest", copy);
  std::filesystem::copy(ShippedDataFolder(), folder.path() / "data",
                        std::filesystem::copy_options::recursive);
  // The temporary stream closes at the end of the statement, so the file is complete before the
  // program starts.
  std::ofstream(folder.path() / "data/locale/en/extra.json") << R"({"Greeting": 5})";
  ExpectRefusal(copy, {"script"}, "extra.json: Greeting: expected");
}

// A player who started the game from a desktop menu is shown what the terminal was told, and only
// when the program has failed.
TEST(Program, WhatEndsItIsShownAsTheTerminalsLine) {
  std::vector<std::string> shown;
  const auto show = [&shown](const std::string& line) { shown.push_back(line); };
  // The return type is spelled out because a body that only throws would make it void. The line
  // break in the message has to come out as a space.
  const auto fail = []() -> int { throw std::runtime_error("no room left\non the disk"); };

  testing::internal::CaptureStderr();
  EXPECT_EQ(RunProgram("game", fail, show), EXIT_FAILURE);
  const std::string printed = testing::internal::GetCapturedStderr();
  EXPECT_THAT(shown, testing::ElementsAre("game: no room left on the disk"));
  EXPECT_EQ(printed, "game: no room left on the disk\n");

  const auto succeed = [] { return 3; };
  EXPECT_EQ(RunProgram("game", succeed, show), 3);
  // Still the one line from the failure: the 3 is passed on as the result, and nothing is shown
  // for it.
  EXPECT_EQ(shown.size(), 1);
}

}  // namespace
}  // namespace lollimar
