#include "support/log_check.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/data/strings.h"

namespace lollimar {

LogCheck::LogCheck() {
  Log::Clear();
  Log::SetPrintLevel(Log::Level::Error);
}

LogCheck::~LogCheck() {
  int excused = 0;
  for (const Log::Entry& entry : Log::Recent()) {
    const auto matches = [&entry](const std::string& part) { return Contains(entry.text, part); };
    if (entry.level == Log::Level::Error && std::ranges::any_of(expected_, matches)) ++excused;
  }
  EXPECT_EQ(Log::ErrorCount(), excused) << "Unexpected errors were logged; see above.";
  for (const std::string& part : expected_) EXPECT_TRUE(Logged(part)) << "Not logged: " << part;
}

bool Logged(const std::string& part) {
  return std::ranges::any_of(
      Log::Recent(), [&part](const Log::Entry& entry) { return Contains(entry.text, part); });
}

}  // namespace lollimar
