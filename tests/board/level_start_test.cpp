/*
 * Follows a level from being chosen to being played: the choice may be turned down, a start takes
 * one life and shows the loading page, and the field comes after it. The checks go through the
 * page on show, the profile's lives and the selected LevelProfile.
 */
#include "board/field/field_assistant.h"
#include "board/grid/utils.h"
#include "board/levels/level.h"
#include "engine/core/scene.h"
#include "engine/ui/graphics.h"
#include "profile/profile_assistant.h"
#include "support/board_fixture.h"

namespace lollimar {
namespace {

TEST_F(Board, ALevelWithoutALifeIsSelectedButNotOffered) {
  Start();
  // No level has this number, so the player stays on the list.
  Level::LoadLevel(100000, false);
  EXPECT_EQ(Page(), "LevelList");

  ProfileAssistant::main->local_profile->SetItem(ItemId::kLive, 0);
  Level::LoadLevel(2, false);
  EXPECT_EQ(Page(), "NotEnoughLifes");
  // Even without a life the selection moves to level 2. Only the offer to play is replaced.
  EXPECT_EQ(LevelProfile::main->level, 2);
}

TEST_F(Board, AStartCostsOneLifeAndShowsTheLoadingPageHoweverHastyThePlayer) {
  Start();
  const UserProfile& profile = *ProfileAssistant::main->local_profile;
  const int lives = profile.Item(ItemId::kLive);
  Level::LoadLevel(1, false);  // its popup is still opening
  FieldAssistant::main->StartLevel();
  // The second start comes before the first has got anywhere and must not take another life.
  FieldAssistant::main->StartLevel();
  game().WaitUntil("the loading page", [this] { return Page() == "Loading"; });
  WaitForPage("Field");
  EXPECT_EQ(profile.Item(ItemId::kLive), lives - 1);
  EXPECT_EQ(Slot::all->size(), LevelProfile::main->slots.size());
}

TEST_F(Board, TheLoadingPageSaysALevelIsLoadingInThePlayersLanguageAndNothingOnTheWayBack) {
  const auto caption = [this] {
    return game().scene().FindObject("Loading")->Find("Middle/Caption")->Require<Text>().text;
  };
  for (const auto& [language, loading] :
       {std::pair("en", "Level loading..."), {"ar", "جارٍ تحميل المرحلة…"}}) {
    SCOPED_TRACE(language);
    // The language has to be in the options before Start, which builds the game from them.
    setup.options.language = language;
    Start();
    Do("level 1");
    Settle();
    Do("tap Start");
    game().WaitUntil("the field's build", [] { return !Utils::waitingStatus->empty(); });
    // The status keeps its English wording in both languages. Translation happens in the caption.
    EXPECT_EQ(*Utils::waitingStatus, "Level loading...");
    Wait(0.2);
    EXPECT_EQ(Page(), "Loading");
    EXPECT_EQ(caption(), loading);

    WaitForPage("Field");
    Tap("Pause");
    Do("tap Home");
    game().WaitUntil("the curtain", [this] { return Page() == "Loading"; });
    EXPECT_EQ(caption(), "");
    WaitForPage("LevelList");
  }
}

}  // namespace
}  // namespace lollimar
