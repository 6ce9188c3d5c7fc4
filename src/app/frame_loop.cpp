#include "app/frame_loop.h"

#include "engine/core/scene.h"
#include "engine/core/services.h"
#include "engine/core/time.h"
#include "engine/graphics/frame.h"
#include "platform/audio_output.h"
#include "platform/clock.h"
#include "platform/display.h"

namespace lollimar {
namespace {

constexpr double kSecondsPerStep = 1.0 / kStepsPerSecond;
// After a longer stall the game goes on from where it was, rather than race to make up the time.
constexpr int kMaxStepsPerFrame = 6;
// Waking costs more than a step does, so a game that nobody sees takes its steps in batches.
constexpr int kStepsPerHiddenFrame = kMaxStepsPerFrame - 1;

}  // namespace

void RunFrameLoop(Scene& scene, const std::function<void(double)>& sleep) {
  const auto& clock = scene.services().Get<platform::Clock>();
  auto& display = scene.services().Get<platform::Display>();
  auto& audio = scene.services().Get<platform::AudioOutput>();
  platform::DrawList frame;

  double nextStep = clock.MonotonicSeconds();
  while (true) {
    const double now = clock.MonotonicSeconds();
    int steps = 0;
    for (; nextStep <= now && steps < kMaxStepsPerFrame; ++steps) {
      scene.Step();
      nextStep += kSecondsPerStep;
    }
    if (scene.finished()) return;
    if (nextStep <= now) nextStep = now + kSecondsPerStep;

    const bool hidden = !display.visible();
    audio.SetMusicPaused(hidden);
    double wakeAt = nextStep;
    if (hidden) {
      wakeAt += (kStepsPerHiddenFrame - 1) * kSecondsPerStep;
    } else if (steps > 0) {
      DrawScene(frame);
      display.Present(frame);
    }
    if (const double rest = wakeAt - clock.MonotonicSeconds(); rest > 0) sleep(rest);
  }
}

}  // namespace lollimar
