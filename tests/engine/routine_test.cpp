/*
 * Starts coroutines on an Actor and reads from a shared Story how far each one got. Tell, Sleeper,
 * Do and Parent add a line at the points they pass, and Local adds one when its coroutine's frame
 * is destroyed. A routine that was stopped therefore shows as "unwound" without the lines that
 * should have come before it.
 */
#include <gmock/gmock.h>

#include "engine/core/time.h"
#include "support/bare_scene.h"

namespace lollimar {
namespace {

using testing::ElementsAre;
using Story = std::vector<std::string>;

struct Actor : Component {};

// Tells the story when it goes out of scope.
struct Local {
  Story& story;
  ~Local() { story.emplace_back("unwound"); }
};

// The wait and the word are taken by value because the coroutine outlives the call; the story is a
// reference and must outlive the coroutine.
Routine Tell(Story& story, Wait wait, std::string word) {
  co_await wait;
  story.push_back(word);
}

Routine Sleeper(Story& story) {
  const Local local{story};
  co_await Tell(story, Seconds(1), "woke");
}

Routine Do(std::function<void()> action, Story& story) {
  action();
  story.emplace_back("ran on");
  co_await NextStep();
  story.emplace_back("waited");
}

Routine Parent(Routine child, Story& story) {
  const Local local{story};
  // This wait gives the caller time to store the handle that StartRoutine returns before the child
  // runs and uses it.
  co_await NextStep();
  co_await child;
  story.emplace_back("parent went on");
}

struct Routines : BareScene {
  // The scene goes first, since routines that are still running write into story as they unwind,
  // and story is destroyed before the base class's members.
  ~Routines() override { scene.reset(); }

  Story story;
  Actor& actor = Make<Actor>();
};

TEST_F(Routines, WaitsFollowTheirOwnClock) {
  actor.StartRoutine(Tell(story, Seconds(0.1F), "scaled"));
  actor.StartRoutine(Tell(story, RealSeconds(0.5), "real"));
  Step(5);
  // The scaled wait is just short of its end here. At scale 0 it stands still while the real one
  // runs out, and a single step at scale 1 finishes it.
  Time::SetScale(0);
  Pass(1);
  EXPECT_THAT(story, ElementsAre("real"));
  Time::SetScale(1);
  Step();
  EXPECT_THAT(story, ElementsAre("real", "scaled"));
}

TEST_F(Routines, EndWithTheOwnerOrItsVisibilityButNotItsSwitch) {
  actor.StartRoutine(Sleeper(story));
  actor.SetEnabled(false);
  Pass(2);
  EXPECT_THAT(std::exchange(story, {}), ElementsAre("woke", "unwound"));

  actor.StartRoutine(Sleeper(story));
  actor.object().SetActive(false);
  // Showing the object again at once does not bring the routine back.
  actor.object().SetActive(true);
  Pass(2);
  EXPECT_THAT(std::exchange(story, {}), ElementsAre("unwound"));

  const RunningRoutine running = actor.StartRoutine(Sleeper(story));
  actor.object().Destroy();
  Pass(2);
  EXPECT_THAT(story, ElementsAre("unwound"));
  EXPECT_FALSE(running.running());
}

TEST_F(Routines, StoppingOneselfTakesEffectAtTheNextWait) {
  actor.StartRoutine(Do([&] { actor.StopAllRoutines(); }, story));
  Step(3);
  // The action stops its own routine, yet the line after it still runs; only "waited" is missing.
  EXPECT_THAT(story, ElementsAre("ran on"));
}

TEST_F(Routines, AChildCanStopItsParent) {
  RunningRoutine parent;
  parent = actor.StartRoutine(Parent(Do([&] { parent.Stop(); }, story), story));
  Step(3);
  EXPECT_THAT(story, ElementsAre("ran on", "unwound"));
}

TEST_F(Routines, AnExceptionEndsOnlyTheRoutineItLeaves) {
  log.ExpectError("boom");
  actor.StartRoutine(Parent(Do([] { throw std::runtime_error("boom"); }, story), story));
  Step(3);
  EXPECT_THAT(story, ElementsAre("parent went on", "unwound"));
}

Routine Retrying(int& attempts, Story& story) {
  const std::function<void()> fail = [] { throw std::runtime_error("boom"); };
  while (++attempts < 100) co_await Do(fail, story);
}

TEST_F(Routines, ALoopAroundAFailingRoutineDoesNotHoldUpTheStep) {
  log.ExpectError("boom");
  int attempts = 0;
  actor.StartRoutine(Retrying(attempts, story));
  // The child fails before it ever waits, so a loop that went straight on would make all its tries
  // in one step. After two steps there have been 3.
  Step(2);
  EXPECT_EQ(attempts, 3);
}

TEST_F(Routines, JoinEndsWhenTheOtherOwnerIsDestroyed) {
  auto& other = Make<Actor>();
  // The joined routine would need 9 seconds, so only the destruction of its owner can let the
  // parent go on so soon.
  actor.StartRoutine(Parent(Join(other.StartRoutine(Tell(story, Seconds(9), "woke"))), story));
  Step(3);
  EXPECT_TRUE(story.empty());
  other.object().Destroy();
  Step(2);
  EXPECT_THAT(story, ElementsAre("parent went on", "unwound"));
}

}  // namespace
}  // namespace lollimar
