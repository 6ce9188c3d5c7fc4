/*
 * Drives the frame loop on a clock that the sleep callback itself moves on, so ten seconds of play
 * pass without real waiting. The steps played, pictures drawn and sleeps taken are then compared
 * to show how lateness is absorbed.
 */
#include "app/frame_loop.h"

#include "engine/core/time.h"
#include "support/bare_scene.h"

namespace lollimar {
namespace {

struct CountingDisplay : FakeDisplay {
  bool shown = true;
  int frames = 0;

  bool visible() const override { return shown; }
  void Present(const platform::DrawList&) override { ++frames; }
};

class FrameLoopTest : public BareScene {
 protected:
  // Runs for ten seconds on a machine whose every sleep lasts this much too long.
  void Run(double oversleepSeconds) {
    FrameLoop(*scene, [&](double seconds) {
      ++sleeps;
      clock.Advance(seconds + oversleepSeconds);
      if (clock.MonotonicSeconds() >= 10) scene->RequestQuit();
    }).Run();
  }

  CountingDisplay& window =
      services.Provide<platform::Display>(std::make_shared<CountingDisplay>());
  int sleeps = 0;
};

TEST_F(FrameLoopTest, ASlowMachineDrawsLessOftenAndPlaysAtTheSameSpeed) {
  Run(0.04);
  // Ten seconds over 200 pictures is 0.05 s a turn, or three steps of 1/60 s, so the speed holds
  // while the picture rate drops.
  EXPECT_NEAR(Time::Step(), 600, 4);
  EXPECT_NEAR(window.frames, 200, 2);
}

TEST_F(FrameLoopTest, ALongStallIsNotMadeUp) {
  // Two such sleeps use up the ten seconds, in which 600 steps would have been due.
  Run(5);
  EXPECT_LE(Time::Step(), 10);
}

TEST_F(FrameLoopTest, AHiddenGameKeepsTimeButSeldomWakesAndNeverDraws) {
  window.shown = false;
  Run(0.001);
  EXPECT_NEAR(Time::Step(), 600, 6);
  EXPECT_LE(sleeps, 125);
  EXPECT_EQ(window.frames, 0);
}

}  // namespace
}  // namespace lollimar
