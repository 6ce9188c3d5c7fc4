/*
 * Checks the helpers that the board leans on: the arithmetic of directions, the timer text, the
 * wait routine and two effect components. The component tests run in a bare scene whose time is
 * passed by hand, so they can look just before and just after a deadline.
 */
#include "board/effects/effect_components.h"
#include "board/grid/utils.h"
#include "engine/animation/animator.h"
#include "engine/graphics/particles.h"
#include "support/bare_scene.h"

namespace lollimar {
namespace {

TEST(Grid, DirectionsAgreeWithEachOther) {
  for (const Side side : Utils::allSides) {
    const int2 offset = Utils::SideOffset(side);
    EXPECT_EQ(Utils::SideOffset(Utils::MirrorSide(side)), offset * -1);
    EXPECT_EQ(int2{} + Utils::SideHorizontal(side) + Utils::SideVertical(side), offset);
    EXPECT_TRUE(
        NearlyEqual(Direction(Utils::SideToAngle(side)), Normalized(Vec2(offset.x, offset.y))));
  }
  // Positive steps turn clockwise and wrap round the eight sides: 10 is 2, which leads from Left
  // over TopLeft to Top.
  EXPECT_EQ(Utils::RotateSide(Side::Top, -1), Side::TopLeft);
  EXPECT_EQ(Utils::RotateSide(Side::Left, 10), Side::Top);
  EXPECT_EQ(Utils::RotateSide(Side::Null, 1), Side::Top);
}

TEST(Grid, TimersRoundUpAndKeepAllTheirMinutes) {
  // 59.01 rounds up to 60 seconds. 6005 is 100 * 60 + 5, and the minutes are not split into hours.
  EXPECT_EQ(Utils::ToTimerFormat(59.01F), "01:00");
  EXPECT_EQ(Utils::ToTimerFormat(6005), "100:05");
}

using BoardTools = BareScene;

TEST_F(BoardTools, WaitForStartsOverAfterOneFalseReading) {
  bool still = true;
  const RunningRoutine waiting =
      Make<Component>().StartRoutine(Utils::WaitFor([&still] { return still; }, 1));
  Pass(0.9);
  still = false;
  // The routine has to run once while the reading is false, or it would not notice.
  Step();
  still = true;
  Pass(0.9);
  // 1.8 seconds have been true in total, but just 0.9 in a row.
  EXPECT_TRUE(waiting.running());
  Pass(0.2);
  EXPECT_FALSE(waiting.running());
}

TEST_F(BoardTools, ALooseEffectJoinsTheFieldAndGoesWhenSpent) {
  Object& slots = scene->NewObject(kSlotsFolderName);
  const Handle<Object> effect = scene->Instantiate("Burst", [](Object& object) {
    object.Add<ParticleSystem>().lifetime = {1, 1};
    object.Add<ParticleEffect>();
  });
  Pass(0.9);
  EXPECT_EQ(effect->parent(), &slots);
  Pass(0.2);
  EXPECT_FALSE(effect);
}

TEST_F(BoardTools, PingPongTurnsOnceForTwoQuickHitsAndMovesDuringAPause) {
  Object& object = scene->Instantiate("Drawer", [](Object& drawer) {
    drawer.Add<Animator>()
        .AddClip("Out", ClipBuilder(1).Track("", Property::X, {{0, 1}, {1, 5}}).Build())
        .AddClip("In", ClipBuilder(1).Track("", Property::X, {{0, 5}, {1, 1}}).Build());
    auto& animator = drawer.Add<PingPongAnimator>();
    animator.ping = "Out";
    animator.pong = "In";
  });
  EXPECT_EQ(object.localPosition.x, 1);
  Time::SetScale(0);
  object.Call("Hit");
  // Were this hit obeyed, "In" would bring the drawer back to 1. The clips take a second each, and
  // both would fit into the two that pass.
  object.Call("Hit");
  Pass(2);
  EXPECT_EQ(object.localPosition.x, 5);
}

}  // namespace
}  // namespace lollimar
