// The game's texts in the player's language.
//
// Each language is a folder of JSON files that map terms to texts, with a language.json that
// describes it. A term the language lacks is taken from English.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "platform/service.h"

namespace lollimar {

class Localization : public platform::Service {
 public:
  using Terms = std::map<std::string, std::string, std::less<>>;

  Localization() = default;
  // A language without a folder gives English. Throws DataError for a faulty file.
  Localization(const std::filesystem::path& localeFolder, const std::string& language);

  // The terms of one language's folder alone.
  static Terms ReadTerms(const std::filesystem::path& languageFolder);

  // Empty when the term has no translation.
  std::string Find(std::string_view term) const;

  const std::string& language() const { return language_; }
  bool rightToLeft() const { return rightToLeft_; }
  // With the language's separator between the thousands.
  std::string FormatNumber(long long number) const;

 private:
  Terms terms_;
  std::string language_ = "en";
  std::string groupSeparator_ = ",";
  bool rightToLeft_ = false;
};

Localization& Locale();
// The translation, or the term itself when there is none.
std::string Translate(std::string_view term);

}  // namespace lollimar
