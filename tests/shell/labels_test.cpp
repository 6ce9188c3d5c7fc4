/*
 * Builds labels and Arabic paragraphs in a started game and compares their text after measured
 * waits. Make puts a text and its label on one object and hands back just the text, since that is
 * where results show. The tests change shared state, such as the main level profile, the player's
 * items or the language option, then wait or force a refresh before they read. Start has to come
 * first, because the scene, levels and profiles are used right after it.
 */
#include "board/levels/level.h"
#include "engine/core/scene.h"
#include "engine/ui/graphics.h"
#include "play/session_assistant.h"
#include "profile/item_counter.h"
#include "profile/profile_assistant.h"
#include "shell/labels/vexa_label.h"
#include "shell/layout/arabic_text_lines_wrap.h"
#include "shell/startup/project_parameters.h"
#include "support/journey.h"

namespace lollimar {
namespace {

struct Labels : Journey {
  static Text& Make(const std::function<void(VexaLabel&)>& configure) {
    // The label's fields are set inside the build callback, while the object is being put
    // together, not after Instantiate returns.
    const auto build = [&](Object& object) {
      object.Add<Text>();
      configure(object.Add<VexaLabel>());
    };
    return Scene::Current().Instantiate("Label", build).Require<Text>();
  }
};

TEST_F(Labels, FillLateOnceThenOnShowingAndOnInventoryChanges) {
  Start();
  LevelProfile::main = Level::all->at(2);
  const Text& text = Make([](VexaLabel& label) {
    // One mask serves both {n} places; {other} has no mask and has to stay as written.
    label.text = "{n} of {n}, {other}";
    label.masks = {{"n", "CurrentLevel"}};
  });
  EXPECT_EQ(text.text, "");
  Wait(0.3);
  EXPECT_EQ(text.text, "2 of 2, {other}");

  // Without the update flag, a second of waiting changes nothing; the counters' refresh is what
  // brings the 3.
  LevelProfile::main = Level::all->at(3);
  Wait(1);
  EXPECT_EQ(text.text, "2 of 2, {other}");
  ItemCounter::RefreshAll();
  EXPECT_EQ(text.text, "3 of 3, {other}");

  text.object().SetActive(false);
  // A hidden label has to bear a refresh with no level set. Showing it again fills it at once,
  // without a wait.
  LevelProfile::main = nullptr;
  EXPECT_NO_THROW(ItemCounter::RefreshAll());
  LevelProfile::main = Level::all->at(1);
  text.object().SetActive(true);
  EXPECT_EQ(text.text, "1 of 1, {other}");
}

TEST_F(Labels, AnUpdatingLabelFollowsItsWordAndSurvivesAnUnknownOne) {
  Start();
  const Text& text = Make([](VexaLabel& label) {
    label.text = "{0}";
    label.masks = {{"0", "ColorCollections"}};
    label.update = true;
  });
  Wait(1);
  // The negative count is shown as 0, so -2 in third place gives the third "0".
  SessionAssistant::main->countOfEachTargetCount = {3, 0, -2, 0, 0, 7};
  Wait(0.25);
  EXPECT_EQ(text.text, "3,0,0,0,0,7");

  log.ExpectError("Unknown label word Nonsense");
  // A word that can't be resolved logs an error and leaves the last good text in place.
  text.object().Require<VexaLabel>().masks = {{"0", "Nonsense"}};
  Wait(0.25);
  EXPECT_EQ(text.text, "3,0,0,0,0,7");
}

TEST_F(Labels, TheLifeTimerShowsTheLargestUnitsThatMatter) {
  Start();
  EXPECT_EQ(VexaLabel::ValueOf("NextLifeTimer"), "Full");
  ProjectParameters::main->_refilling_time = 10000;
  UserProfile& player = *ProfileAssistant::main->local_profile;
  player.SetItem("live", 4);
  for (const auto& [seconds, shown] :
       {std::pair(65, "01:05"), {3725, "01:02:05"}, {93780, "1d:02:03"}, {-5, "00:00"}}) {
    player.SetNextLifeTime(UtcNow() + FromSeconds(seconds));
    EXPECT_EQ(VexaLabel::ValueOf("NextLifeTimer"), shown);
  }
}

TEST_F(Labels, OnlyRightToLeftParagraphsAreTidiedAndTheirWordsKeepTheirOrder) {
  const std::string given = "واحد اثنان\r\nثلاثة أربعة\r\n";
  for (const bool arabic : {false, true}) {
    setup.options.language = arabic ? "ar" : "en";
    Start();
    auto& text = Scene::Current().NewObject("Paragraph").Add<Text>();
    text.text = given;
    text.align = TextAlign::Left;
    text.object().Add<ArabicTextLinesWrap>();
    Wait(0.1);
    // The Arabic pass turns each \r\n into \n, drops the final break and aligns right; the English
    // text keeps even its \r\n.
    EXPECT_EQ(text.text, arabic ? "واحد اثنان\nثلاثة أربعة" : given);
    EXPECT_EQ(text.align, arabic ? TextAlign::Right : TextAlign::Left);
  }
}

}  // namespace
}  // namespace lollimar
