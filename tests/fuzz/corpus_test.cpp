// Replays the fuzzer's corpus: the valid inputs that it starts from, and those that once broke the
// game.
#include <gtest/gtest.h>

#include "fuzz/targets.h"
#include "support/log_check.h"

namespace lollimar::fuzz {
namespace {

namespace fs = std::filesystem;

class Corpus : public testing::TestWithParam<const char*> {};

TEST_P(Corpus, NoInputBreaksTheGameAndEverySeedStillPlaysToItsEnd) {
  for (const fs::path& file : fs::directory_iterator(fs::path(kCorpusFolder) / GetParam())) {
    SCOPED_TRACE(file);
    const LogCheck log;
    const std::string stoppedBy = MakeTarget(GetParam())->Feed(ReadFile(file));
    if (file.filename().string().starts_with("seed")) {
      EXPECT_EQ(stoppedBy, "");
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Fuzz, Corpus,
                         testing::Values("server", "social", "social-windows", "stored", "database",
                                         "level", "picture"));

}  // namespace
}  // namespace lollimar::fuzz
