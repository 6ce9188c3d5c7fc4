// The step's clocks. Logic advances in fixed steps whatever the display does.
#pragma once

#include <cstdint>

namespace lollimar {

inline constexpr int kStepsPerSecond = 60;
inline constexpr float kStepSeconds = 1.0F / kStepsPerSecond;

class Time {
 public:
  // Game time: real time multiplied by the time scale.
  static float Delta() { return kStepSeconds * state.stepScale; }
  static double Now() { return state.scaledSeconds; }

  static float UnscaledDelta() { return kStepSeconds; }
  static double Unscaled() { return static_cast<double>(state.step) / kStepsPerSecond; }
  static std::int64_t Step() { return state.step; }

  static float Scale() { return state.scale; }
  // Delta follows from the next step on.
  static void SetScale(float scale) { state.scale = scale; }

 private:
  friend class Scene;

  struct State {
    std::int64_t step;
    double scaledSeconds;
    float scale;
    float stepScale;
  };
  static constexpr State kStart{0, 0, 1, 1};
  static inline State state = kStart;
};

}  // namespace lollimar
