/*
 * Draws a slice by weight, then turns the disc until the pointer rests on it. The draw comes
 * before the motion, which only shows it: SpinTo is given an index, and onStopped sends that same
 * index after a short rest. The disc keeps its rotation, so the next spin sets out from there.
 */
#include "profile/wheel/prize_wheel.h"

#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "shell/audio/audio_assistant.h"

namespace lollimar {
namespace {

constexpr float kSpinSeconds = 4.2F;
constexpr float kRestSeconds = 0.5F;  // to see where it stopped
constexpr float kSpinDegrees = 5 * 360;
constexpr float kLandingSpread = 0.3F;  // of a slice, to either side of its middle
constexpr float kPointerKickDegrees = 22;
constexpr float kPointerReturnDegreesPerSecond = 160;

}  // namespace

// With weights 1, 3 and 1, a draw of 3.5 leaves 2.5, then -0.5, and gives index 1. The last slice
// is not tested, so a draw equal to the total falls to it.
int PrizeWheel::DrawSlice() const {
  float total = 0;
  for (const Slice* slice : slices) total += slice->weight;
  float left = Random::Range(0.0F, total);
  const int last = static_cast<int>(slices.size()) - 1;
  for (int index = 0; index < last; ++index) {
    left -= slices[index]->weight;
    if (left < 0) return index;
  }
  return last;
}

int PrizeWheel::SliceUnderPointer() const {
  const int count = static_cast<int>(slices.size());
  // A negative angle gives a negative remainder, hence the added count: with 8 slices, -90 degrees
  // is -2 and so slice 6.
  return (RoundToInt(disc->localRotation / SliceDegrees()) % count + count) % count;
}

void PrizeWheel::SpinTo(int slice) { StartRoutine(Spinning(slice)); }

void PrizeWheel::OnDisable() {
  if (pointer) pointer->localRotation = 0;
}

Routine PrizeWheel::Spinning(int slice) {
  const float from = std::remainder(disc->localRotation, 360.0F);
  // The spread stays below half a slice, so rounding still gives the slice asked for.
  const float landing = static_cast<float>(slice) + Random::Range(-kLandingSpread, kLandingSpread);
  const float to = landing * SliceDegrees() - kSpinDegrees;

  for (float time = 0; time < kSpinSeconds + kRestSeconds;) {
    time += Time::UnscaledDelta();
    const int before = SliceUnderPointer();
    const float left = 1 - Clamp01(time / kSpinSeconds);
    disc->localRotation = Lerp(to, from, left * left * left);

    pointer->localRotation = MoveTowards(pointer->localRotation, 0.0F,
                                         kPointerReturnDegreesPerSecond * Time::UnscaledDelta());
    if (SliceUnderPointer() != before) {
      pointer->localRotation = kPointerKickDegrees;
      AudioAssistant::Shot("WheelTick");
    }
    co_await NextStep();
  }
  onStopped.Send(slice);
}

}  // namespace lollimar
