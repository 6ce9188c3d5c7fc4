#include "board/field/field_assistant.h"
#include "board/levels/level.h"
#include "profile/profile_assistant.h"
#include "support/board_fixture.h"

namespace lollimar {
namespace {

TEST_F(Board, ALevelWithoutALifeIsSelectedButNotOffered) {
  Start();
  Level::LoadLevel(100000, false);
  EXPECT_EQ(Page(), "LevelList");

  ProfileAssistant::main->local_profile->SetItem(ItemId::kLive, 0);
  Level::LoadLevel(2, false);
  EXPECT_EQ(Page(), "NotEnoughLifes");
  EXPECT_EQ(LevelProfile::main->level, 2);
}

TEST_F(Board, AStartCostsOneLifeAndShowsTheLoadingPageHoweverHastyThePlayer) {
  Start();
  const UserProfile& profile = *ProfileAssistant::main->local_profile;
  const int lives = profile.Item(ItemId::kLive);
  Level::LoadLevel(1, false);  // its popup is still opening
  FieldAssistant::main->StartLevel();
  FieldAssistant::main->StartLevel();
  game().WaitUntil("the loading page", [this] { return Page() == "Loading"; });
  WaitForPage("Field");
  EXPECT_EQ(profile.Item(ItemId::kLive), lives - 1);
  EXPECT_EQ(Slot::all->size(), LevelProfile::main->slots.size());
}

}  // namespace
}  // namespace lollimar
