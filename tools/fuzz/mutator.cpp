/*
 * Derives a new input by making random changes to a corpus entry. Mutate sets the commands aside,
 * then for each change draws a donor and builds a Mutation, which has Scan find the tokens of both
 * texts and then replaces or repeats one, or alters raw bytes instead. The spans are offsets into
 * the text as it was scanned, so a Mutation is good for one Apply.
 */
#include "fuzz/mutator.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "fuzz/scenario.h"

namespace lollimar::fuzz {
namespace {

constexpr int kMostDoublings = 4;  // of the number of changes
constexpr int kLongestRunBytes = 16;
constexpr int kLongTextBytes = 3000;

// clang-format off
constexpr std::array kNumbers{
    "0", "1", "-1", "2", "3", "5", "6", "7", "11", "12", "13", "60", "99", "100", "101", "9999",
    "-100", "65536", "1000000000", "2147483647", "2147483647", "2147483646", "-2147483648",
    "-2147483648", "-2147483647"};
constexpr std::array kWideNumbers{
    "2147483648", "0.5", "1e38", "-1e300", "3155378975999999999", "4611686018427387903",
    "9223372036854775807", "-9223372036854775808", "-4611686018427387905"};
constexpr std::array kTexts{
    "", " ", ".", "../x", "{0}", "{", "%s%n", "<b>", "\\n", "\\u0000", "\\u202E\\u0644\\u0627",
    "\\uD83D\\uDE00", "\xFF\xC0", "0001-01-01T00:00:00", "9999-12-31T23:59:59.9999999Z",
    "12/31/9999 11:59:59 PM", "01/01/0001 12:00:00 AM"};
// Whole JSON values, so that putting one in place of a group leaves the JSON around it
// well-formed.
constexpr std::array kValues{"null", "true", "false", "0", "\"\"", "[]", "{}", "[null]", "[{}]"};
constexpr std::array kBytes{'\0', '\1', '\2', '\3', '\4', '\6', '\x08', '\x10', '\x7F', '\xFF'};
// clang-format on

struct Span {
  std::size_t at = 0;
  std::size_t size = 0;
};

struct Tokens {
  std::vector<Span> numbers;  // also those within texts
  std::vector<Span> texts;    // between the quotes; members' names are left out
  std::vector<Span> groups;   // objects and arrays
  std::vector<Span> lines;    // what follows a scenario line's kind and name
};

Tokens Scan(const std::string& input) {
  Tokens tokens;
  // Gives the size, not npos, when nothing is found, so the loops end and the spans stay within
  // the text.
  const auto find = [&input](const char* anyOf, std::size_t from) {
    return std::min(input.find_first_of(anyOf, from), input.size());
  };
  constexpr const char* kDigits = "0123456789";
  for (std::size_t at = find(kDigits, 0); at < input.size();) {
    const std::size_t end = std::min(input.find_first_not_of(kDigits, at), input.size());
    // Takes in the sign once the end is known: in {"a":-12} the digits start at 6 and end at 8, so
    // the span starts at 5 with size 3.
    if (at > 0 && input[at - 1] == '-') --at;
    tokens.numbers.push_back({at, end - at});
    at = find(kDigits, end);
  }
  std::vector<std::size_t> open;
  for (std::size_t at = 0; (at = find("\"[]{}", at)) < input.size(); ++at) {
    if (input[at] == '"') {
      const std::size_t end = find("\"\n", at + 1);
      // A colon right after the closing quote marks a member's name: {"a":"b"} yields only b.
      if (find(":", end) != end + 1) tokens.texts.push_back({at + 1, end - at - 1});
      at = end;
    } else if (input[at] == '[' || input[at] == '{') {
      open.push_back(at);
    } else if (!open.empty()) {
      // A closer pairs with the latest opener, whatever its kind, so inner groups come first: [{}]
      // gives {1, 2}, then {0, 4}.
      tokens.groups.push_back({open.back(), at + 1 - open.back()});
      open.pop_back();
    }
  }
  for (std::size_t at = 0; at < input.size(); at = find("\n", at) + 1) {
    // The value starts after the second space, at 6 in "int a 5". With fewer than two spaces in
    // the line, the start falls past its end and the line is left out.
    const std::size_t value = find(" ", find(" ", at) + 1) + 1;
    if (value <= find("\n", at)) tokens.lines.push_back({value, find("\n", at) - value});
  }
  return tokens;
}

class Mutation {
 public:
  Mutation(std::string& input, const std::string& donor, RandomSequence& random)
      : input_(input), donor_(donor), own_(Scan(input)), donors_(Scan(donor)), random_(random) {}

  void Apply() {
    // A picture has no tokens to speak of.
    const bool binary = input_.find('\0') < kLongestRunBytes;
    if (binary || Below(8) == 0) return ChangeBytes();
    switch (Below(16)) {
      case 0: return Replace(own_.numbers, Any(kWideNumbers));
      case 1: return Replace(own_.texts, Any(kTexts));
      case 2: return Replace(own_.texts, std::string(Below(kLongTextBytes), 'W'));
      case 3:
      case 4: return Replace(own_.texts, Borrowed(donors_.texts));
      case 5: return Replace(own_.groups, Any(kValues));
      case 6: return Replace(own_.groups, Borrowed(donors_.groups));
      case 7: return RepeatGroup();
      case 8: return Replace(own_.lines, Below(2) == 0 ? Any(kTexts) : Borrowed(donors_.lines));
      default: return Replace(own_.numbers, Any(kNumbers));
    }
  }

 private:
  // An empty range gives 0, which avoids a remainder by zero.
  std::size_t Below(std::size_t end) { return end == 0 ? 0 : random_.Next() % end; }

  template <class List>
  typename List::value_type Any(const List& list) {
    // With no spans this gives an empty one, so Borrowed returns no text and the change becomes a
    // deletion.
    return list.empty() ? typename List::value_type() : list[Below(list.size())];
  }

  std::string Borrowed(const std::vector<Span>& spans) {
    const Span span = Any(spans);
    return donor_.substr(span.at, span.size);
  }

  void Replace(const std::vector<Span>& spans, const std::string& text) {
    if (spans.empty()) return;
    const Span span = Any(spans);
    input_.replace(span.at, span.size, text);
  }

  void RepeatGroup() {
    const Span span = Any(own_.groups);
    input_.insert(span.at, input_.substr(span.at, span.size) + ",");
  }

  // On empty text the position is 0, which erase, insert and replace all accept; replace then adds
  // a byte instead of changing one.
  void ChangeBytes() {
    const std::size_t at = Below(input_.size());
    const std::size_t run = 1 + Below(kLongestRunBytes);
    switch (Below(8)) {
      case 0: input_.erase(at, run); break;
      case 1: input_.insert(at, donor_.substr(Below(donor_.size()), run)); break;
      case 2:
      case 3:
      case 4: input_.replace(at, 1, 1, Any(kBytes)); break;
      default: input_.replace(at, 1, 1, static_cast<char>(random_.Next()));
    }
  }

  std::string& input_;
  const std::string& donor_;
  Tokens own_;
  Tokens donors_;
  RandomSequence& random_;
};

}  // namespace

// The corpus must hold at least one entry, because any() takes a remainder by its size.
std::string Mutate(const std::vector<std::string>& corpus, RandomSequence& random) {
  const auto any = [&]() -> const std::string& { return corpus[random.Next() % corpus.size()]; };
  const auto [given, commands] = SplitScenario(any());
  std::string input(given);
  // The count is a power of two: a draw of 3 makes 1 << 3 = 8 changes.
  for (int changes = 1 << random.Range(0, kMostDoublings + 1); changes > 0; --changes) {
    const std::string donor(SplitScenario(any()).given);
    Mutation(input, donor, random).Apply();
  }
  return input.append(commands);
}

}  // namespace lollimar::fuzz
