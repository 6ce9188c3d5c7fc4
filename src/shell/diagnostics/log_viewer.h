// Shows the game's log on a column of text rows, following its end until it is scrolled back.
#pragma once

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/ui/widgets.h"

namespace lollimar {

class Text;

class LogViewer : public PointerHandler {
 public:
  std::vector<Handle<Text>> rows;  // top first

  // Positive numbers go back towards older lines.
  void Scroll(int lineCount);

  void OnWheel(float notches) override;

 private:
  struct Line {
    Log::Level level;
    std::string text;
  };

  void OnUpdate() override;
  void BreakIntoLines();

  std::vector<Line> lines_;
  const Log::Entry* newest_ = nullptr;  // only compared, to notice that the log has grown
  int linesBack_ = 0;
};

}  // namespace lollimar
