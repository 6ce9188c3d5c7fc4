/*
 * Checks that LogCheck judges by its own transcript, with 2000 later lines pushing the error out
 * of the log.
 */
#include "support/log_check.h"

#include <gtest/gtest-spi.h>

#include "engine/core/log.h"

namespace lollimar {
namespace {

void LogAnErrorAndMuchElse(const std::string& expected) {
  LogCheck log;
  if (!expected.empty()) log.ExpectError(expected);
  Log::Error("boom");
  for (int line = 0; line < 2000; ++line) Log::Info("chatter");
  EXPECT_TRUE(Logged("boom"));
}

TEST(LogCheck, JudgesErrorsLongAfterTheLogHasDroppedThem) {
  LogAnErrorAndMuchElse("boom");
  // The LogCheck dies inside the helper, so its failure falls within this macro.
  EXPECT_NONFATAL_FAILURE(LogAnErrorAndMuchElse(""), "Unexpected errors");
}

}  // namespace
}  // namespace lollimar
