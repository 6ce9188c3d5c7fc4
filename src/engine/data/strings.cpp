/*
 * Text helpers that work on single bytes by ASCII rules, without regard to the locale. ToLower and
 * Trim therefore leave the bytes of longer UTF-8 characters as they are, while UrlEncode escapes
 * each of them. Results are new strings, so none refers back into its argument. Both number
 * parsers share one template, which trims first and gives nothing unless all the remaining text is
 * a number that fits.
 */
#include "engine/data/strings.h"

#include <fmt/core.h>

#include <charconv>

namespace lollimar {
namespace {

constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";

bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

template <class T>
std::optional<T> ParseWhole(std::string_view text) {
  const std::string digits = Trim(text);
  // std::from_chars takes a minus but no plus, so a plus is skipped by hand. A digit must follow
  // it, or "+-5" would be read as -5.
  const bool plus = digits.size() > 1 && digits[0] == '+' && IsDigit(digits[1]);
  const char* end = digits.data() + digits.size();
  T value = 0;
  const auto [stop, error] = std::from_chars(digits.data() + (plus ? 1 : 0), end, value);
  // Comparing with the end rejects "12a", where parsing stops at the "a". Empty text and a number
  // too large for T come back as errors.
  return error == std::errc() && stop == end ? std::optional(value) : std::nullopt;
}

}  // namespace

std::string Trim(std::string_view text) {
  const std::size_t first = text.find_first_not_of(kWhiteSpace);
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1));
}

bool IsBlank(std::string_view text) {
  return text.find_first_not_of(kWhiteSpace) == std::string_view::npos;
}

std::string ToLower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (IsUpper(c)) c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  // An empty `from` would match at 0 for ever without using up any text, so the loop is skipped.
  // Inserted text is not searched again: replacing "aa" by "b" in "aaa" gives "ba".
  for (std::size_t at = 0; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
    result.append(text.substr(0, at)).append(to);
    text.remove_prefix(at + from.size());
  }
  return result.append(text);
}

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  for (std::size_t at = 0; (at = text.find(separator)) != std::string_view::npos;) {
    pieces.emplace_back(text.substr(0, at));
    text.remove_prefix(at + 1);
  }
  // What follows the last separator is a piece even when it is empty, so "a," gives "a" and "".
  pieces.emplace_back(text);
  return pieces;
}

std::string JoinText(const std::vector<std::string>& pieces, std::string_view separator) {
  std::string text;
  for (const std::string& piece : pieces) {
    // Compares addresses rather than contents, so a later piece equal to the first still gets its
    // separator.
    if (&piece != &pieces.front()) text += separator;
    text += piece;
  }
  return text;
}

std::optional<int> ParseInt(std::string_view text) { return ParseWhole<int>(text); }

std::optional<std::int64_t> ParseInt64(std::string_view text) {
  return ParseWhole<std::int64_t>(text);
}

std::string UrlEncode(std::string_view text) {
  std::string encoded;
  for (const char c : text) {
    if (IsUpper(c) || IsDigit(c) || (c >= 'a' && c <= 'z') || Contains("-._~", {&c, 1})) {
      encoded += c;
    } else {
      // The cast keeps bytes above 127 from being negative where char is signed; "é" in UTF-8
      // becomes %C3%A9.
      encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
  }
  return encoded;
}

}  // namespace lollimar
