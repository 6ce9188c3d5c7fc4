/*
 * Collects log entries through a listener into one transcript for the whole process, which a
 * LogCheck empties when made and judges when destroyed. Because the transcript is shared, two
 * LogChecks must not overlap.
 */
#include "support/log_check.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/log_listener.h"
#include "engine/data/strings.h"

namespace lollimar {
namespace {

// All that the running test has logged. The log itself keeps only its newest entries.
struct Transcript {
  std::vector<Log::Entry> entries;
  // The listener holds this object's address, so a Transcript must not be moved. It comes after
  // the entries because it writes to them.
  Log::Listener listener{[this](const Log::Entry& entry) { entries.push_back(entry); }};
};

Transcript& TheTranscript() {
  static Transcript transcript;
  return transcript;
}

}  // namespace

LogCheck::LogCheck() {
  Log::Clear();
  Log::SetPrintLevel(Log::Level::Error);
  TheTranscript().entries.clear();
}

LogCheck::~LogCheck() {
  // Found errors are struck from a copy. expected_ stays whole, so an expected error that is
  // logged twice is accepted both times, and one entry can meet several expectations.
  std::vector<std::string> missing = expected_;
  std::vector<std::string> unexpected;
  for (const Log::Entry& entry : TheTranscript().entries) {
    if (entry.level != Log::Level::Error) continue;
    const auto matches = [&entry](const std::string& part) { return Contains(entry.text, part); };
    std::erase_if(missing, matches);
    if (std::ranges::none_of(expected_, matches)) unexpected.push_back(entry.text);
  }
  EXPECT_TRUE(unexpected.empty()) << "Unexpected errors: " << testing::PrintToString(unexpected);
  EXPECT_TRUE(missing.empty()) << "Errors not logged: " << testing::PrintToString(missing);
}

bool Logged(const std::string& part) {
  const auto holds = [&part](const Log::Entry& entry) { return Contains(entry.text, part); };
  return std::ranges::any_of(TheTranscript().entries, holds);
}

}  // namespace lollimar
