/*
 * Lays out text with the real typesetter and splits mixed lines into runs of one direction. Widths
 * are compared with other measured widths, so no test depends on exact glyph sizes.
 */
#include <gmock/gmock.h>

#include "desktop/sdl/sdl_backends.h"
#include "desktop/sdl/text_runs.h"

namespace lollimar::desktop {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

platform::TextLayout Layout(std::string_view text, float wrapWidth = 0) {
  return MakeTypesetter()->Layout(text, 20, platform::FontWeight::Bold, wrapWidth);
}

TEST(Typesetter, BreaksAtLineFeedsAndBetweenWordsInReadingOrder) {
  // The wrap width is exactly that of "one two", so "three" must go down. "\r\n" counts as one
  // break, and the empty line stays.
  EXPECT_THAT(Layout("one two three\r\n\nfour", Layout("one two").size.x).lines,
              ElementsAre("one two", "three", "", "four"));
  EXPECT_THAT(Layout("واحد اثنان ثلاثة", Layout("واحد اثنان").size.x).lines,
              ElementsAre("واحد اثنان", "ثلاثة"));
  EXPECT_THAT(Layout("unbreakable  word", 10).lines, ElementsAre("unbreakable", "word"));
}

TEST(Typesetter, JoinsArabicLetters) {
  EXPECT_LT(Layout("ببب").size.x, 0.8F * 3 * Layout("ب").size.x);
}

TEST(TextRuns, NumbersAndLatinKeepTheirOwnDirectionInsideArabic) {
  // Runs are listed from left to right as drawn, so the sentence's last character comes first;
  // true marks a right-to-left run.
  const std::string line = "ربحت 250 في Lollimar Story!";
  EXPECT_THAT(
      VisualRuns(line, StartsRightToLeft(line)),
      ElementsAre(FieldsAre("!", true), FieldsAre("Lollimar Story", false), FieldsAre(" في ", true),
                  FieldsAre("250", false), FieldsAre("ربحت ", true)));
}

TEST(TextRuns, BrokenUtf8BecomesQuestionMarks) {
  // Each broken byte gives its own question mark.
  const std::pair<std::string, std::string> cases[] = {
      {"é€😀", "é€😀"},         {"a\xFFz", "a?z"},       {"cut \xE2\x82", "cut ??"},
      {"\xC0\x80", "??"},     {"\xED\xA0\x80", "???"}, {"\xF4\x90\x80\x80", "????"},
      {{"a\0\tz", 4}, "a z"},
  };
  for (const auto& [given, printable] : cases) EXPECT_EQ(PrintableText(given), printable);
}

}  // namespace
}  // namespace lollimar::desktop
