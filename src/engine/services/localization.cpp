/*
 * Loads one language's folder into a single map of terms at construction, then fills the gaps from
 * English. Lookups afterwards touch only that map, and Translate falls back to the term itself
 * when the text found is empty.
 */
#include "engine/services/localization.h"

#include <algorithm>
#include <cctype>

#include "engine/core/services.h"
#include "engine/data/json.h"

namespace lollimar {
namespace {

constexpr std::string_view kDescriptionFile = "language.json";

// Letters only, so the code is a plain folder name without dots or separators; "en-US" is refused
// and leaves English in use.
bool IsLanguageCode(const std::string& code) {
  return !code.empty() &&
         std::all_of(code.begin(), code.end(), [](unsigned char c) { return std::isalpha(c); });
}

}  // namespace

Localization& Locale() { return Use<Localization>(); }

std::string Translate(std::string_view term) {
  std::string text = Locale().Find(term);
  return text.empty() ? std::string(term) : text;
}

Localization::Localization(const std::filesystem::path& localeFolder, const std::string& language) {
  // Must come before the next line, while language_ still holds its default "en".
  const std::filesystem::path english = localeFolder / language_;
  if (IsLanguageCode(language) && exists(localeFolder / language)) language_ = language;

  const std::filesystem::path folder = localeFolder / language_;
  const Json description = Json::Load(folder / kDescriptionFile);
  description.Read("rightToLeft", rightToLeft_);
  description.Read("groupSeparator", groupSeparator_);
  terms_ = ReadTerms(folder);
  // merge moves in only terms that are not there yet, so the language's own texts win.
  if (folder != english) terms_.merge(ReadTerms(english));
}

Localization::Terms Localization::ReadTerms(const std::filesystem::path& languageFolder) {
  Terms terms;
  for (const auto& entry : std::filesystem::directory_iterator(languageFolder)) {
    const std::filesystem::path& file = entry.path();
    if (file.extension() != ".json" || file.filename() == kDescriptionFile) continue;
    for (const auto& [term, text] : Json::Load(file).Members()) {
      // Files are read in no fixed order, so a term found in two of them is an error rather than a
      // matter of which came last.
      if (!terms.emplace(term, text.AsString()).second) text.Expected("a term no other file has");
    }
  }
  return terms;
}

std::string Localization::Find(std::string_view term) const {
  const auto found = terms_.find(term);
  return found != terms_.end() ? found->second : std::string();
}

std::string Localization::FormatNumber(long long number) const {
  std::string text = std::to_string(number);
  const std::size_t firstDigit = number < 0 ? 1 : 0;
  // Works from the right, so an insertion does not shift the places still to come: 1234567 becomes
  // 1234,567 and then 1,234,567. Counting from the first digit keeps -123456 from becoming
  // -,123,456.
  for (std::size_t end = text.size(); end > firstDigit + 3;) text.insert(end -= 3, groupSeparator_);
  return text;
}

}  // namespace lollimar
