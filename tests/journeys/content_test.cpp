// Templates, pictures, clips, sounds, pages and terms are found by name, and most lookups pass over
// a wrong name in silence. So the names are read out of the sources and the data, and tried.
#include <fstream>
#include <regex>
#include <set>

#include "app/installation.h"
#include "board/field/slot.h"
#include "board/levels/level.h"
#include "board/pieces/chip.h"
#include "engine/animation/animator.h"
#include "engine/core/scene.h"
#include "engine/services/localization.h"
#include "engine/ui/graphics.h"
#include "platform/pictures.h"
#include "shell/audio/audio_assistant.h"
#include "shell/screens/ui_assistant.h"
#include "support/level_journey.h"

namespace lollimar {
namespace {

namespace fs = std::filesystem;
using Names = std::set<std::string>;

// The patterns read src, data and assets below this folder, so these tests need the source tree
// beside the data. Resolving links first makes the parent the real one.
fs::path Root() { return canonical(ShippedDataFolder()).parent_path(); }

// What the pattern's group catches in a file, or in the files below a folder.
Names Caught(const std::string& pattern, const fs::path& place = "src") {
  std::vector<fs::path> files{Root() / place};
  // For a folder, the single entry gives way to everything below it. The iterator is built from
  // that entry before the list is overwritten.
  if (is_directory(files[0])) files.assign(fs::recursive_directory_iterator(files[0]), {});
  const std::regex regex(pattern);
  Names names;
  for (const fs::path& file : files) {
    std::ifstream lines(file);
    for (std::string line; std::getline(lines, line);) {
      // Comments are passed over only when they start in the first column. Matching goes line by
      // line, so a call and its text must share a line to be found.
      if (line.find('"') == std::string::npos || line.starts_with("#") || line.starts_with("//"))
        continue;
      for (std::sregex_iterator at(line.begin(), line.end(), regex), end; at != end; ++at) {
        names.insert(at->str(1));
      }
    }
  }
  // A pattern that has stopped matching would leave the loops of its callers with nothing to try,
  // and they would pass. So finding nothing is itself a failure.
  EXPECT_FALSE(names.empty()) << "nothing in " << place << " matches " << pattern;
  return names;
}

// The texts that follow the pattern, leaving out those that are only the start of a name.
Names After(const std::string& pattern, const fs::path& place = "src") {
  // For the pattern Shot\( the text in Shot("Pop") gives Pop, while Shot("Pop" + kind) gives
  // nothing, because the look-ahead refuses a quote followed by " +".
  return Caught("(?:" + pattern + R"re()"([^"]+)"(?! \+))re", place);
}

// Every "Family/name" in the sources and the data, for families that are known.
Names InFamilies(const Names& families) {
  // The last character may not be an underscore, a dot or a brace, so a text such as
  // "Family/part_", to be completed at run time, is not taken for a name.
  const std::string pattern = R"re("(\w+/[^"]*[^"_.}])")re";
  Names names = Caught(pattern);
  names.merge(Caught(pattern, "data"));
  std::erase_if(names, [&families](const std::string& name) {
    // "A/b/c" belongs to family A. The pattern guarantees a slash, so the search for it cannot
    // fail.
    return !families.contains(name.substr(0, name.find('/'))) || name.ends_with(".png");
  });
  return names;
}

using Content = LevelJourney;

TEST_F(Content, EveryLevelLoadsWithItsMusicAndNoTextIsLeftUntranslated) {
  // Catches a term shown as its own name ("Family/name"), a placeholder left unfilled ("{count}")
  // and "null!". A count such as "3/5" passes, having no letters around the slash.
  const std::regex unfinished(R"([A-Za-z]/[A-Za-z]|\{\w+\}|null!)");
  const auto expectFinishedTexts = [&](int level) {
    // Hidden labels are read too on level 1, and only the visible ones on the other levels.
    const auto among = level == 1 ? Object::Among::All : Object::Among::Active;
    for (const Text* label : game().scene().FindAll<Text>(among)) {
      EXPECT_FALSE(std::regex_search(label->text, unfinished)) << level << ": " << label->text;
    }
  };
  const Names tracks = Caught(R"re("name": "(\w+)", "track")re", "data/audio.json");
  for (const char* language : {"en", "ar"}) {
    // Set before Start, so each language gets its own run through all the levels.
    setup.options.language = language;
    Start();
    Do("unlock " + std::to_string(Level::all->size()));
    for (const auto& [number, design] : *Level::all) {
      Do("give live 5");
      Level::LoadLevel(number, false);
      Settle();
      expectFinishedTexts(number);
      Tap("Start");
      ASSERT_EQ(Page(), "Field") << number;
      expectFinishedTexts(number);
      // As many slots must stand on the field as the level's design holds.
      EXPECT_EQ(Slot::all->size(), design.slots.size()) << number;
      EXPECT_TRUE(tracks.contains(AudioAssistant::main->currentTrack)) << number;
      Tap("Pause");
      Tap("Home");
      EXPECT_TRUE(tracks.contains(AudioAssistant::main->currentTrack));
    }
  }
}

TEST_F(Content, EveryTemplateExistsAndBuildsAndEveryClipIsHeld) {
  Start();
  Enter();
  Scene& scene = game().scene();
  for (const std::string& name :
       After(R"((?:GetEffect|GetItem|GetItemUnder|PlaceChip)\(|Add(?:To|Mark)\(\*?slot, )"
             R"(|kTemplate = |crush_effect = |"Effect", )")) {
    EXPECT_TRUE(scene.HasTemplate(name)) << name;
  }
  for (const Json& piece : Json::Load(ShippedDataFolder() / "pieces.json").Items()) {
    bool colored = true;
    piece.Read("color", colored);
    const std::string name = piece["contentName"].AsString();
    // A colored piece needs a template for each chip type, its name followed by the color. Any
    // other is looked up by its bare name on each pass.
    for (const char* color : Chip::chipTypes) {
      EXPECT_TRUE(scene.HasTemplate(colored ? name + color : name)) << name << " " << color;
    }
  }

  // A picture that a template lacks is a logged error.
  Object& shelf = scene.NewObject("Shelf");
  shelf.SetActive(false);
  for (const std::string& name : scene.TemplateNames()) scene.InstantiateTemplate(name, &shelf);
  // The shelf is inactive and so is all that hangs on it, hence the search among all objects and
  // not just the active ones.
  const std::vector<Animator*> animators = scene.FindAll<Animator>(Object::Among::All);
  for (const std::string& clip :
       After(R"(\b(?:Play|Playing|IsPlaying|Complete|CrossFade)\(|Clip = |"PlayAnimation", )")) {
    // It is enough that one animator holds the clip. That the animator told to play it is the
    // right one is not checked.
    EXPECT_TRUE(std::ranges::any_of(animators, [&](auto* each) { return each->HasClip(clip); }))
        << clip;
  }
}

TEST_F(Content, EveryPictureAndPageExists) {
  Start();
  Names folders;
  // The folder names serve as the families, so a picture counts as named only if its text starts
  // with one of them.
  for (const fs::path& folder : fs::directory_iterator(Root() / "assets/art")) {
    folders.insert(folder.filename());
  }
  for (const std::string& name : InFamilies(folders)) {
    EXPECT_TRUE(Use<platform::Pictures>().Find(name)) << name;
  }

  Names pages;
  for (const UIAssistant::Page& page : UIAssistant::main->pages) pages.insert(page.name);
  // Compared as whole sets: a page without a constant fails just like a constant without a page.
  EXPECT_EQ(pages, After("= ", "src/shell/screens/page_names.h"));
}

TEST_F(Content, TheSoundsNamedAreThoseListedAndTheFilesListedAreThoseShipped) {
  Names named = After(R"(\bShot\(|"SoundShot", |\bPowerup\()");
  named.merge(After("(?:true|false), ", "src/scene/board/obstacle_templates.cpp"));
  named.merge(After(R"("audioClipName": )", "data/tuning.json"));
  // Equal in both directions, so a sound that is listed but named nowhere fails too.
  EXPECT_EQ(named, Caught(R"re("name": "(\w+)", "clips")re", "data/audio.json"));

  Names files;
  const fs::path audio = Root() / "assets/audio";
  for (fs::path file : fs::recursive_directory_iterator(audio)) {
    // A file "folder/name.ogg" becomes "folder/name", the form used in audio.json. The path is a
    // copy because dropping the extension changes it.
    if (file.extension() == ".ogg") files.insert(relative(file.replace_extension(), audio));
  }
  EXPECT_EQ(files, Caught(R"re("(\w+/\w+)")re", "data/audio.json"));
}

// EveryTerm, in pages_test.cpp, holds Arabic to the same terms as English.
TEST_F(Content, EveryTermExists) {
  const Localization::Terms terms = Localization::ReadTerms(ShippedDataFolder() / "locale/en");
  Names families;
  for (const auto& [term, text] : terms) families.insert(term.substr(0, term.find('/')));
  Names named = InFamilies(families);
  named.merge(After(R"(Translate\(|Locale\(\)\.Find\()"));
  for (const std::string& good : After(R"("id": )", "data/goods.json")) {
    // These terms are put together from an id while the game runs, so no search for whole names
    // finds them. Each id in goods.json must have both.
    named.insert({"BoosterItem/" + good, "BoosterInfo/" + good});
  }
  // Checked one way only: a term that nothing names does not fail.
  for (const std::string& term : named) EXPECT_TRUE(terms.contains(term)) << term;
}

}  // namespace
}  // namespace lollimar
