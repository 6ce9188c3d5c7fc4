// What must hold for every page and every text, whoever adds the next one.
#include <regex>
#include <set>

#include "app/installation.h"
#include "engine/services/localization.h"
#include "shell/screens/ui_assistant.h"
#include "support/level_journey.h"

namespace lollimar {
namespace {

using EveryPage = LevelJourney;

TEST_F(EveryPage, KeepsItsButtonsWithinReachThroughResizes) {
  // A set makes the comparison independent of the order in which buttons are found.
  const auto reachable = [this] {
    const std::vector<std::string> names = Buttons();
    return std::set(names.begin(), names.end());
  };
  for (const char* language : {"en", "ar"}) {
    setup.options.language = language;
    Start();
    // The pages are shown on top of a level in progress, so those that display its data have some
    // to show.
    Enter(1);
    for (const UIAssistant::Page& page : UIAssistant::main->pages) {
      if (page.name == "TargetIsReached") continue;  // a passing band, which may cover anything
      UIAssistant::main->ShowWithoutAddToStack(page.name);
      Wait(1);
      // Each page is measured against itself: what could be reached after it had a second to
      // settle must be reachable at every size.
      const std::set<std::string> atFirst = reachable();
      for (const std::string size : {"360x640", "800x800", "1280x720", "540x960"}) {
        Do("resize " + size);
        Wait(0.1);
        EXPECT_EQ(reachable(), atFirst) << page.name << " in " << language << " at " << size;
      }
    }
  }
}

TEST(EveryTerm, IsInBothLanguagesWithTheSamePlaceholders) {
  const auto placeholders = [](const char* language) {
    const std::regex placeholder(R"(\{\w+\})");
    std::set<std::string> found;
    for (const auto& [term, text] :
         Localization::ReadTerms(ShippedDataFolder() / "locale" / language)) {
      // The bare term goes in as well, so one that is missing from a language shows up even if it
      // has no placeholders.
      found.insert(term);
      for (std::sregex_iterator at(text.begin(), text.end(), placeholder), end; at != end; ++at) {
        // A term "won" with the text "{count} coins" yields the entry "won {count}". Order and
        // repetition within a text are free, since translations may rearrange them.
        found.insert(term + " " + at->str());
      }
    }
    return found;
  };
  std::vector<std::string> inOneOnly;
  // The algorithm needs sorted input, which the sets provide. What remains are the entries found
  // in just one language, and these are printed when the test fails.
  std::ranges::set_symmetric_difference(placeholders("en"), placeholders("ar"),
                                        std::back_inserter(inOneOnly));
  EXPECT_EQ(inOneOnly, std::vector<std::string>());
}

}  // namespace
}  // namespace lollimar
