/*
 * Prints log entries to stderr, keeps the latest in memory, counts errors and tells listeners. All
 * of it lives in one journal, created on first use. Write prints first, then stores the entry,
 * then calls the listeners with the stored copy.
 */
#include "engine/core/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <vector>

#include "engine/core/log_listener.h"

namespace lollimar::Log {
namespace {

constexpr std::size_t kKeptEntries = 500;

struct Journal {
  Journal() { printer.set_pattern("%H:%M:%S.%e %l: %v"); }

  spdlog::logger printer{"game", std::make_shared<spdlog::sinks::stderr_sink_st>()};
  std::deque<Entry> recent;
  int errors = 0;
  std::vector<const Listener*> listeners;
};

Journal& TheJournal() {
  static Journal journal;
  return journal;
}

spdlog::level::level_enum PrinterLevel(Level level) {
  switch (level) {
    case Level::Info: return spdlog::level::info;
    case Level::Warning: return spdlog::level::warn;
    case Level::Error: break;
  }
  return spdlog::level::err;
}

}  // namespace

void Write(Level level, std::string text) {
  Journal& journal = TheJournal();
  // Passed as a plain string view, so braces in the text are not taken for format fields. The
  // print level filters this line only; the count, the kept entries and the listeners get every
  // level.
  journal.printer.log(PrinterLevel(level), spdlog::string_view_t(text));
  if (level == Level::Error) ++journal.errors;
  // Makes room before adding, so the 501st entry pushes out the first.
  if (journal.recent.size() == kKeptEntries) journal.recent.pop_front();
  journal.recent.push_back({level, std::move(text)});
  // Walks the list itself, so a listener must not be created or destroyed while one is hearing an
  // entry.
  for (const Listener* listener : journal.listeners) listener->Hear(journal.recent.back());
}

Listener::Listener(std::function<void(const Entry&)> hear) : hear_(std::move(hear)) {
  TheJournal().listeners.push_back(this);
}

Listener::~Listener() { std::erase(TheJournal().listeners, this); }

const std::deque<Entry>& Recent() { return TheJournal().recent; }

int ErrorCount() { return TheJournal().errors; }

// Listeners and the print level stay as they are.
void Clear() {
  TheJournal().recent.clear();
  TheJournal().errors = 0;
}

void SetPrintLevel(Level level) { TheJournal().printer.set_level(PrinterLevel(level)); }

}  // namespace lollimar::Log
