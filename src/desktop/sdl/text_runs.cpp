/*
 * Decodes UTF-8 one character at a time and lets FriBidi put a line into screen order.
 * PrintableText runs the decoder over raw text and keeps what can be drawn. StartsRightToLeft and
 * VisualRuns first decode their whole text, keeping byte offsets, so that results found by
 * character index can be cut out of the original string.
 */
#include "desktop/sdl/text_runs.h"

#include <fribidi.h>

#include <algorithm>
#include <array>
#include <bit>
#include <numeric>

namespace lollimar::desktop {
namespace {

struct Character {
  // These defaults are also the failure result: a bare return {} gives a question mark one byte
  // long, so decoding resumes at the very next byte.
  FriBidiChar code = '?';
  std::size_t bytes = 1;
};

// A byte that starts no valid sequence reads as a question mark.
Character FirstCharacter(std::string_view text) {
  constexpr std::array<FriBidiChar, 5> kLeastCodeOfLength{0, 0, 0x80, 0x800, 0x10000};
  const auto lead = static_cast<std::uint8_t>(text.front());
  // The leading one bits give the length: 0x41 has none and is ASCII, 0x82 has one and can only
  // continue a sequence, 0xE2 has three and starts three bytes.
  const std::size_t length = std::countl_one(lead);
  if (length == 0) return {lead, 1};
  if (length == 1 || length > 4 || length > text.size()) return {};

  // Keeps the lead byte's payload. For E2 82 AC the mask is 0x0F, leaving 2; the two following
  // bytes add six bits each and make 0x20AC.
  FriBidiChar code = lead & (0x7F >> length);
  for (const char next : text.substr(1, length - 1)) {
    if ((next & 0xC0) != 0x80) return {};
    code = code << 6 | (next & 0x3F);
  }
  const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
  // Refuses overlong forms, such as C0 80, which decodes to 0 although two bytes must hold at
  // least 0x80.
  if (code < kLeastCodeOfLength[length] || code > 0x10FFFF || surrogate) return {};
  return {code, length};
}

struct Decoded {
  std::vector<FriBidiChar> codes;
  std::vector<FriBidiCharType> types;
  // Holds one entry more than codes, so character i always spans offsets[i] to offsets[i + 1].
  std::vector<std::size_t> offsets{0};  // of each character, and of the end

  explicit Decoded(std::string_view text) {
    while (offsets.back() < text.size()) {
      const Character next = FirstCharacter(text.substr(offsets.back()));
      codes.push_back(next.code);
      types.push_back(fribidi_get_bidi_type(next.code));
      offsets.push_back(offsets.back() + next.bytes);
    }
  }
  int count() const { return static_cast<int>(codes.size()); }
};

}  // namespace

std::string PrintableText(std::string_view text) {
  std::string printable;
  while (!text.empty()) {
    const Character next = FirstCharacter(text);
    if (next.bytes > 1) {
      printable += text.substr(0, next.bytes);
    } else if (next.code == '\t') {
      printable += ' ';
    } else if (next.code == '\n' || (next.code >= ' ' && next.code <= '~')) {
      // A broken byte arrives here as a question mark and is kept. Other single-byte control
      // characters match no branch and are dropped.
      printable += static_cast<char>(next.code);
    }
    text.remove_prefix(next.bytes);
  }
  return printable;
}

bool StartsRightToLeft(std::string_view text) {
  for (const FriBidiCharType type : Decoded(text).types) {
    // Digits, spaces and punctuation are passed over, so "12 " before a Hebrew word still gives
    // true. Text without letters gives false.
    if (FRIBIDI_IS_LETTER(type)) return FRIBIDI_IS_RTL(type) != 0;
  }
  return false;
}

std::vector<TextRun> VisualRuns(std::string_view line, bool rightToLeft) {
  if (line.empty()) return {};
  const Decoded text(line);
  const int count = text.count();
  std::vector<FriBidiBracketType> brackets(count);
  std::vector<FriBidiLevel> levels(count);
  std::vector<FriBidiStrIndex> order(count);
  // FriBidi permutes the map it is given, so it must start as the identity. Afterwards order[i] is
  // the reading position of the character at screen position i.
  std::iota(order.begin(), order.end(), 0);

  FriBidiParType direction = rightToLeft ? FRIBIDI_PAR_RTL : FRIBIDI_PAR_LTR;
  fribidi_get_bracket_types(text.codes.data(), count, text.types.data(), brackets.data());
  if (fribidi_get_par_embedding_levels_ex(text.types.data(), brackets.data(), count, &direction,
                                          levels.data()) == 0 ||
      fribidi_reorder_line(0, text.types.data(), count, 0, direction, levels.data(), nullptr,
                           order.data()) == 0) {
    // Both calls return zero on failure; the line is then kept whole, as one run in the
    // paragraph's direction.
    return {{std::string(line), rightToLeft}};
  }

  std::vector<TextRun> runs;
  for (int start = 0, end = 0; start < count; start = end) {
    const FriBidiLevel level = levels[order[start]];
    const bool reversed = FRIBIDI_LEVEL_IS_RTL(level) != 0;
    // A run grows while the level stays the same and the reading positions are neighbours. Two
    // Latin letters followed by two Hebrew ones give the order 0, 1, 3, 2, hence the runs 0-1 and
    // 3-2.
    do {
      ++end;
    } while (end < count && levels[order[end]] == level &&
             order[end] - order[end - 1] == (reversed ? -1 : 1));
    // A reversed run begins at its highest reading position, so the ends are sorted before the
    // bytes are cut out in reading order.
    const auto [first, last] = std::minmax(order[start], order[end - 1]);
    const std::size_t from = text.offsets[first];
    runs.push_back({std::string(line.substr(from, text.offsets[last + 1] - from)), reversed});
  }
  return runs;
}

}  // namespace lollimar::desktop
