// Splits text into runs of one writing direction, in the order they stand on screen.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lollimar::desktop {

struct TextRun {
  std::string text;  // in reading order
  bool rightToLeft = false;
};

// Valid UTF-8 with no control character but the line feed. Broken bytes become question marks.
// The functions below take only text that has been through here.
std::string PrintableText(std::string_view text);

// Whether the first letter belongs to a script written from right to left.
bool StartsRightToLeft(std::string_view text);

// The runs of one line of a paragraph of the given direction, from left to right.
std::vector<TextRun> VisualRuns(std::string_view line, bool rightToLeft);

}  // namespace lollimar::desktop
