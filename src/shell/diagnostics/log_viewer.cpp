/*
 * Breaks the recent log into lines again when its newest entry changes, and shows as many of them
 * as there are rows. linesBack_ counts lines up from the end: zero follows the log, and a larger
 * number holds the view still until the reader scrolls back down.
 */
#include "shell/diagnostics/log_viewer.h"

#include "engine/core/object.h"
#include "engine/core/services.h"
#include "engine/ui/graphics.h"
#include "engine/ui/rect.h"
#include "platform/typesetter.h"

namespace lollimar {
namespace {

constexpr float kLinesPerNotch = 3;

Color ColorOf(Log::Level level) {
  if (level == Log::Level::Info) return kWhite;
  return Color::Hex(level == Log::Level::Warning ? 0xFFD23F : 0xFF8A98);
}

}  // namespace

void LogViewer::OnUpdate() {
  const Log::Entry* newest = Log::Recent().empty() ? nullptr : &Log::Recent().back();
  // Someone reading older lines is not disturbed by new ones.
  if (newest == newest_ || linesBack_ > 0) return;
  newest_ = newest;
  BreakIntoLines();
  Scroll(0);
}

void LogViewer::BreakIntoLines() {
  // Needs at least one row; the first one's width and font stand for the others.
  const Text& row = *rows.front();
  const float width = row.object().rect()->size().x;
  lines_.clear();
  for (const Log::Entry& entry : Log::Recent()) {
    auto layout = Use<platform::Typesetter>().Layout(entry.text, row.fontSize, row.weight, width);
    for (std::string& line : layout.lines) lines_.push_back({entry.level, std::move(line)});
  }
}

void LogViewer::OnWheel(float notches) { Scroll(RoundToInt(notches * kLinesPerNotch)); }

void LogViewer::Scroll(int lineCount) {
  // With 50 lines and 20 rows, 30 are hidden; 5 lines back, the top row shows index 25.
  const int hidden = std::max(static_cast<int>(std::ssize(lines_) - std::ssize(rows)), 0);
  linesBack_ = std::clamp(linesBack_ + lineCount, 0, hidden);
  auto line = lines_.begin() + (hidden - linesBack_);
  for (Text* row : rows) {
    // Cleared first, so rows past the last line stay blank.
    row->text.clear();
    if (line == lines_.end()) continue;
    row->text = line->text;
    row->color = ColorOf(line->level);
    ++line;
  }
}

}  // namespace lollimar
