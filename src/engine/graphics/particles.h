// Particles. Each one's whole flight follows from the system's seed and age, so they cost nothing
// until they are drawn. They move with their object, in its units, and are tinted by `color`.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/graphics/graphic.h"

namespace lollimar {

class ParticleSystem : public Graphic {
 public:
  struct Range {
    float min = 0;
    float max = 0;
  };

  Sprite sprite;
  Blend blend = Blend::Alpha;
  std::vector<Color> palette;  // each particle takes one, when there are any

  int count = 10;
  float duration = 0;  // seconds over which they are born; 0 is one burst
  bool loop = false;   // each is born again every max(duration, lifetime.max)
  bool unscaledTime = false;
  Range lifetime{0.4F, 0.6F};

  Vec2 spawnArea{0, 0};     // width and height of the box they start in
  Range direction{0, 360};  // degrees
  Range speed{1, 2};
  float drag = 0;  // speed falls by this share a second, continuously
  Vec2 gravity{0, 0};

  Range size{0.1F, 0.2F};  // width at birth
  float endScale = 1;
  Range rotation{0, 360};
  Range spin{0, 0};       // degrees a second
  float fadeFrom = 0.5F;  // the share of its life at which a particle starts to fade

  // Starts over. A system also plays whenever it is enabled.
  void Play();
  void Draw(const Painter& painter) const override;

 private:
  void OnEnable() override { Play(); }
  double Now() const;

  std::uint64_t seed_ = 0;
  double startTime_ = 0;
};

}  // namespace lollimar
