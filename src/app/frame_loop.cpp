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

FrameLoop::FrameLoop(Scene& scene, std::function<void(double)> sleep)
    : scene_(scene),
      sleep_(std::move(sleep)),
      nextStepSeconds_(scene.services().Get<platform::Clock>().MonotonicSeconds()) {}

void FrameLoop::Run() {
  while (!scene_.finished()) RunFrame();
}

void FrameLoop::RunFrame() {
  const auto& clock = scene_.services().Get<platform::Clock>();
  const double now = clock.MonotonicSeconds();
  int steps = 0;
  for (; nextStepSeconds_ <= now && steps < kMaxStepsPerFrame; ++steps) {
    scene_.Step();
    nextStepSeconds_ += kSecondsPerStep;
  }
  if (scene_.finished()) return;
  if (nextStepSeconds_ <= now) nextStepSeconds_ = now + kSecondsPerStep;

  auto& display = scene_.services().Get<platform::Display>();
  const bool hidden = !display.visible();
  scene_.services().Get<platform::AudioOutput>().SetMusicPaused(hidden);
  double wakeAt = nextStepSeconds_;
  if (hidden) {
    wakeAt += (kStepsPerHiddenFrame - 1) * kSecondsPerStep;
  } else if (steps > 0) {
    DrawScene(frame_);
    display.Present(frame_);
  }
  if (const double rest = wakeAt - clock.MonotonicSeconds(); rest > 0) sleep_(rest);
}

}  // namespace lollimar
