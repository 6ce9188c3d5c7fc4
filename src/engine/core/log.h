// The game's log. Lines go to standard error and are kept for the in-game viewer.
//
// Log::Error is for faults of the game itself: tests and playtest fail on one they did not expect.
// Trouble that the outside world may cause at any time (a server that is down) is a warning.
#pragma once

#include <fmt/core.h>

#include <deque>
#include <string>

namespace lollimar::Log {

enum class Level { Info, Warning, Error };

struct Entry {
  Level level = Level::Info;
  std::string text;
};

void Write(Level level, std::string text);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

// The newest entries, oldest first.
const std::deque<Entry>& Recent();
int ErrorCount();
// Forgets the entries and the error count.
void Clear();
// Entries below this level are kept but not printed.
void SetPrintLevel(Level level);

}  // namespace lollimar::Log
