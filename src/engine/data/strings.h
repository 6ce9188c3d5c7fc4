// Small operations on text. Case and white space are those of ASCII.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lollimar {

std::string Trim(std::string_view text);
// Empty, or white space only.
bool IsBlank(std::string_view text);
std::string ToLower(std::string_view text);
inline bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
// Keeps empty pieces; the empty text gives one empty piece.
std::vector<std::string> Split(std::string_view text, char separator);
std::string JoinText(const std::vector<std::string>& pieces, std::string_view separator);

// A whole decimal number with an optional sign and white space around it, if it fits the type.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);

// Percent-encodes all but letters, digits and "-._~".
std::string UrlEncode(std::string_view text);

}  // namespace lollimar
