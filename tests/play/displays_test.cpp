/*
 * Plays small boards in a headless game and checks what the score bar, bubbles, goals, popups and
 * praise show. A test lays out a level, changes the score directly or through moves, lets game
 * time pass, and reads back the texts and sprites on the screen. The waits are part of each check
 * that animates: bars fill, bubbles fade and pages open over time, so an earlier look would find
 * the state before.
 */
#include <gmock/gmock.h>

#include "engine/core/scene.h"
#include "engine/services/localization.h"
#include "engine/ui/graphics.h"
#include "play/displays/combo_feedback.h"
#include "play/displays/score_bubble.h"
#include "play/displays/score_stars.h"
#include "play/displays/target_description.h"
#include "profile/profile_assistant.h"
#include "shell/startup/project_parameters.h"
#include "standins/headless.h"
#include "support/board_fixture.h"

namespace lollimar {
namespace {

using testing::ElementsAre;

class Displays : public Board {
 protected:
  // The texts and pictures that are drawn below the first active object of that name.
  static std::vector<std::string> Drawn(const std::string& name) {
    // Repeats and the order of GetAll are kept, since callers count equal sprites and take the
    // last entry as a row's mark. The named object must exist.
    std::vector<std::string> drawn;
    const Handle<Object> top = Scene::Current().FindObject(name);
    for (const Graphic* graphic : top->GetAll<Graphic>()) {
      if (!graphic->live()) continue;
      if (const auto* text = dynamic_cast<const Text*>(graphic)) drawn.push_back(text->text);
      if (const auto* image = dynamic_cast<const Image*>(graphic)) {
        drawn.push_back(image->sprite.name());
      }
    }
    return drawn;
  }

  static Object& ColorGoal(char letter) {
    const std::string name = std::string("ColorTargetItem") + Chip::chipTypes.at(ColorId(letter));
    return *Handle(Scene::Current().FindObject(name));
  }

  // Ends a level as lost by emptying the move counter instead of playing on. The offer has to come
  // to rest before Decline is tapped.
  void RunOutAndGiveUp() {
    session().movesCount = 0;
    WaitForPage("NoMoreMoves");
    Settle();
    Tap("Decline");
    WaitForPage("YouLose");
    Settle();
  }
};

TEST_F(Displays, StarsFollowTheBarAndTheCounterRunsOnPastIt) {
  Play({"r r g rj"}, R"("target": "Jelly", "firstStarScore": 100, "secondStarScore": 200,
                        "thirdStarScore": 1000)");
  // Both move at 300 points a second.
  session()._currentScore = 200;
  // The waits add up: 0.3 s fills 90 points, 0.4 s makes 120, 0.6 s makes 180, and 0.7 s would
  // make 210, so the bar stops at 200 with two stars. Five more seconds add none, as the third
  // needs 1000.
  for (const auto& [seconds, stars] : {std::pair(0.3, 0), {0.1, 1}, {0.2, 1}, {0.1, 2}, {5, 2}}) {
    Wait(seconds);
    EXPECT_EQ(session().stars, stars);
  }
  Do("resize 800x800");
  Wait(0.1);
  EXPECT_EQ(std::ranges::count(Drawn("ScoreBar"), "ui/star"), 2);

  session()._currentScore = 1234;
  Wait(4);
  EXPECT_EQ(std::ranges::count(Drawn("ScoreBar"), "ui/star"), 3);
  EXPECT_TRUE(Shows("1234"));
}

TEST_F(Displays, ASavedScoreMustBeatAThresholdToEarnItsBadge) {
  Play({"r r g r"}, R"("firstStarScore": 100, "secondStarScore": 200, "thirdStarScore": 300)");
  // The comparison is strict: a best of 100 against a threshold of 100 earns nothing, while 300
  // passes the first two thresholds but not the third.
  for (const auto& [best, stars] : {std::pair(100, 0), {101, 1}, {300, 2}, {301, 3}}) {
    ProfileAssistant::LoadedProfile()->SaveLevelScore(1, best);
    EXPECT_EQ(ScoreStarFromMemory::HowManyStars(1), stars) << best;
  }
  EXPECT_EQ(ScoreStarFromMemory::HowManyStars(9999), 0);
}

TEST_F(Displays, ABubbleTakesItsPiecesColourAndGoesByItself) {
  Play({"r r g r"});
  ScoreBubble::Bubbling(40, Cell(0, 0).object(), 2);
  ScoreBubble::Bubbling(7, Cell(1, 0).object(), 6);
  Wait(0.1);
  const std::vector<ScoreBubble*> bubbles = Slot::folder->GetAll<ScoreBubble>();
  ASSERT_EQ(bubbles.size(), 2U);
  EXPECT_EQ(bubbles[0]->text->text, "40");
  EXPECT_EQ(bubbles[0]->text->ramp->from, ScoreBubble::colors[2]);
  EXPECT_THAT(ScoreBubble::colors, testing::Not(testing::Contains(bubbles[1]->text->ramp->from)));
  Wait(1);
  EXPECT_TRUE(Slot::folder->GetAll<ScoreBubble>().empty());
}

TEST_F(Displays, ThePopupDescribesEachKindOfLevel) {
  struct Case {
    const char* members;
    const char* description;
    const char* value;
  };
  const std::vector<Case> cases{
      {R"("target": "None")", "Score 1000000 points\nin 30 moves", "1000000"},
      {R"("target": "Jelly", "limitation": "Time", "limit": 90)", "Clear 2 jellies\nwithin 01:30",
       "x2"},
      {R"("target": "Block", "limitation": "Undefined")", "Break 3 biscuits\nat your own pace",
       "x3"},
      {R"("target": "Color", "countOfEachTargetCount": [10, 0, 10])", "Collect the sweets", "x20"},
      {R"("target": "SugarDrop", "targetSugarDropsCount": 5)", "sugar: 5", "x5"},
      {R"("target": "Jam")", "Cover the board with jam", "x9"}};
  for (const Case& each : cases) {
    SCOPED_TRACE(each.members);
    // One board serves all the cases. Dots are gaps, which leaves nine cells for jam; rjj and gj
    // are two jellies however thick, and the two single blocks and the ### are three biscuits,
    // with the weed not counted.
    Play({"rv rjj gj rAx", "# ### W #", "b . . ."}, each.members);
    Do("give live 5");
    Tap("Pause");
    Do("tap Restart");
    WaitForPage("LevelSelectedPopup");
    EXPECT_TRUE(Shows(each.description));
    EXPECT_THAT(Drawn("Goal"), testing::Contains(each.value));
  }
}

TEST_F(Displays, EveryTermOfADescriptionIsTranslated) {
  Start();
  for (const std::string& term : TargetDescriptionDisplay::RequriedLocalizationKeys()) {
    // A term passes as soon as one of the three groups has a text for it.
    const std::string texts = Locale().Find("TargetDescription/" + term) +
                              Locale().Find("TargetMode/" + term) +
                              Locale().Find("LimitationDescription/" + term);
    EXPECT_NE(texts, "") << term;
  }
}

TEST_F(Displays, ColoursCountDownAndTheLossShowsWhatEachStillNeeded) {
  Play({"b b g b r r g r p p o p"}, R"("target": "Color", "countOfEachTargetCount": [3, 8, 5])");
  // Each move closes a run of three. Blue goes from 5 to 2, red from 3 to 0 and gets its tick, and
  // green stays at 8, so the loss later shows one tick and two crosses.
  Move({3, 0}, Side::Left);
  Move({7, 0}, Side::Left);
  Wait(2);
  EXPECT_TRUE(ColorGoal('r').Find("Tick")->Require<Image>().enabled());
  EXPECT_EQ(ColorGoal('b').Find("Count")->Require<Text>().text, "2");

  RunOutAndGiveUp();
  const std::vector<std::string> drawn = Drawn("Colors");
  EXPECT_THAT(drawn, testing::IsSupersetOf({"8", "2", "ui/mark_tick"}));
  EXPECT_EQ(std::ranges::count(drawn, "ui/mark_cross"), 2);
}

TEST_F(Displays, TheLossMarksTheTargetAsItStoodWhenTheLevelEnded) {
  struct Case {
    const char* row;
    const char* members;
    const char* score;
    const char* target;
  };
  // Each move clears cells 0 to 2 for 9 points. The first row leaves the jelly under the yellow
  // piece, the second has none left but misses the default first star, and in the third the block
  // stands too far from the match to be hit.
  const std::vector<Case> cases{
      {"r rj g r yj p p o p", R"("target": "Jelly", "firstStarScore": 1)", "tick", "cross"},
      {"r rj g r y p p o p", R"("target": "Jelly")", "cross", "tick"},
      {"r r g r # p p o p", R"("target": "Block")", "cross", "cross"}};
  for (const Case& each : cases) {
    SCOPED_TRACE(each.row);
    Play({each.row}, each.members);
    Move({3, 0}, Side::Left);
    RunOutAndGiveUp();
    EXPECT_EQ(Drawn("ScoreRow").back(), std::string("ui/mark_") + each.score);
    EXPECT_EQ(Drawn("TargetRow").back(), std::string("ui/mark_") + each.target);

    // Shown again once the field is gone, the popup still tells how the level ended.
    game().WaitUntil("the field to go", [] { return !Slot::folder; });
    Object& rows = *Handle(Scene::Current().FindObject("Rows"));
    // Switching the rows off and on makes them fill in again, now without a board whose jellies or
    // blocks could be counted.
    rows.SetActive(false);
    rows.SetActive(true);
    EXPECT_EQ(Drawn("TargetRow").back(), std::string("ui/mark_") + each.target);
  }
}

TEST_F(Displays, PraiseIsTheBestRowThatAChainEarns) {
  Start();
  ProjectParameters::main->feedbacks = {{"great", "", 5, 60}, {"good", "", 4, 27}};
  const auto praise = [](int combo, int score) {
    const ComboFeedback::Feedback* row = ComboFeedback::RowFor(combo, score);
    return row != nullptr ? row->text : "";
  };
  // Both minimums must be met. A chain of 5 with 40 points misses the 60 for "great" and falls
  // back to "good", and 26 points miss even the 27 for "good", however long the chain.
  EXPECT_THAT(
      (std::vector{praise(4, 30), praise(5, 80), praise(5, 40), praise(3, 80), praise(9, 26)}),
      ElementsAre("good", "great", "good", "", ""));
}

TEST_F(Displays, OnlyAChainIsPraisedAndNotOnTheLastMove) {
  // Moving the lone red left clears the column, which drops a blue beside two others.
  const Drawing chain{"b . . . . . .",  //
                      "r . . . . . .", "r . . . . . .", "b r b p p o p"};
  Drawing single = chain;
  single.front() = "y . . . . . .";
  for (const auto& [rows, members, praised] :
       {std::tuple(chain, "", true), {single, "", false}, {chain, R"("limit": 1)", false}}) {
    Play(rows, members);
    // A minimum of one point keeps the score from deciding, so the rounds differ by the chain and
    // the moves left.
    ProjectParameters::main->feedbacks = {{"Praise/Yummy", "Yummy", 3, 1}};
    Move({1, 0}, Side::Left);
    Wait(0.2);
    EXPECT_EQ(Shows("Yummy!"), praised);
    EXPECT_EQ(Use<SilentAudio>().shots.back().clip == "voices/yummy", praised);
    Wait(2);
    EXPECT_FALSE(Shows("Yummy!"));
  }
}

}  // namespace
}  // namespace lollimar
