/*
 * Takes words off the front of one string. Int, Number and OneOf convert what Word gives them, and
 * a word of the wrong kind is already gone when its Failure is thrown.
 */
#include "playtest/arguments.h"

#include <fmt/format.h>

#include <charconv>
#include <sstream>
#include <utility>

#include "engine/data/strings.h"
#include "playtest/game.h"

namespace lollimar::playtest {
namespace {

[[noreturn]] void Refuse(const std::string& word, const std::string& expected) {
  throw Failure(fmt::format("expected {}, not \"{}\"", expected, word));
}

}  // namespace

Arguments::Arguments(std::string_view text) : rest_(Trim(text)) {}

std::string Arguments::Word() {
  const std::string text = Rest();
  std::string word = text.substr(0, text.find_first_of(" \t"));
  // Rest() has emptied rest_, so what follows the word is put back, trimmed: "tap  Play now" gives
  // "tap" and leaves "Play now".
  rest_ = Trim(text.substr(word.size()));
  return word;
}

std::string Arguments::Rest() {
  if (rest_.empty()) throw Failure("a word is missing");
  return std::exchange(rest_, {});
}

int Arguments::Int() {
  const std::string word = Word();
  const std::optional<int> number = ParseInt(word);
  if (!number) Refuse(word, "a whole number");
  return *number;
}

double Arguments::Number(double min, double max) {
  const std::string word = Word();
  double number = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
  const bool inRange = number >= min && number <= max;
  // from_chars stops at the first character it cannot use, so "2.5s" is caught by the test for the
  // zero that ends the string's data. A NaN fails both comparisons.
  if (error != std::errc() || *end != '\0' || !inRange) {
    Refuse(word, fmt::format("a number from {} to {}", min, max));
  }
  return number;
}

int Arguments::OneOf(std::initializer_list<std::string_view> names) {
  const std::string word = Word();
  int position = 0;
  for (const std::string_view name : names) {
    if (ToLower(name) == ToLower(word)) return position;
    ++position;
  }
  Refuse(word, fmt::format("one of {}", fmt::join(names, ", ")));
}

int Arguments::wordsLeft() const {
  std::istringstream words(rest_);
  int count = 0;
  for (std::string word; words >> word;) ++count;
  return count;
}

}  // namespace lollimar::playtest
