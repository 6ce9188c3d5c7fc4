/*
 * Computes every particle afresh on each draw from the seed and start time that Play sets, storing
 * nothing for single particles. Changing the order of the random draws therefore changes how every
 * effect looks.
 */
#include "engine/graphics/particles.h"

#include "engine/core/random.h"
#include "engine/core/time.h"

namespace lollimar {

double ParticleSystem::Now() const { return unscaledTime ? Time::Unscaled() : Time::Now(); }

void ParticleSystem::Play() {
  seed_ = Random::Shared().Next();
  startTime_ = Now();
}

void ParticleSystem::Draw(const Painter& painter) const {
  if (!sprite) return;
  const float aspect = sprite.size().y / sprite.size().x;
  // No shorter than the longest life, so a particle is dead before it is born again.
  const double period = std::max(duration, lifetime.max);
  RandomSequence seeds(seed_);

  for (int i = 0; i < count; ++i) {
    // Births are spread evenly: with a count of 10 over 1 second, particle 3 starts at 0.3. Before
    // that its life is negative and it is skipped.
    const double sinceBirth = Now() - startTime_ - static_cast<double>(duration) * i / count;
    const double rebirths = loop ? std::max(0.0, std::floor(sinceBirth / period)) : 0;
    // Adding the number of rebirths gives each cycle a different flight, which stays the same from
    // frame to frame within the cycle.
    RandomSequence random(seeds.Next() + static_cast<std::uint64_t>(rebirths));
    const auto draw = [&random](Range range) { return random.Range(range.min, range.max); };

    const auto age = static_cast<float>(sinceBirth - rebirths * period);
    const float life = age / draw(lifetime);
    if (life < 0 || life >= 1) continue;

    const Vec2 start = Vec2{draw({-0.5F, 0.5F}), draw({-0.5F, 0.5F})} * spawnArea;
    const Vec2 heading = Direction(draw(direction));
    // The integral of a speed that decays exponentially: speed 2 with drag 1 covers about 1.26
    // units in the first second. Zero drag needs its own case to avoid dividing by zero.
    const float distance = draw(speed) * (drag > 0 ? (1 - std::exp(-drag * age)) / drag : age);
    const float width = draw(size) * Lerp(1.0F, endScale, life);
    const float turn = draw(spin) * age;
    const float angle = draw(rotation) + turn;

    Color tint = color;
    if (!palette.empty()) tint = palette[random.Next() % palette.size()];
    // With fadeFrom at 0.5, a life of 0.75 halves the alpha. Life stays below 1, so a fadeFrom of
    // 1 never reaches the division.
    if (life > fadeFrom) tint.a *= (1 - life) / (1 - fadeFrom);
    painter.Picture(
        {.picture = sprite.picture(), .color = tint, .blend = blend},
        {start + heading * distance + gravity * (age * age / 2), {width, width * aspect}, angle});
  }
}

}  // namespace lollimar
