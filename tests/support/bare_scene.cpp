/*
 * Sets up a scene without the game around it: every service is a fake, and time passes only when a
 * test steps it. Input is queued by Point() and Tap(), and Step() then advances the clock and the
 * scene together.
 */
#include "support/bare_scene.h"

#include "engine/core/time.h"
#include "engine/services/localization.h"
#include "engine/services/preferences.h"

namespace lollimar {
namespace {

// Has every picture, each 100 units square.
struct AnyPictures : platform::Pictures {
  platform::PicturePtr Find(std::string_view name) override {
    return std::make_shared<platform::Picture>(platform::Picture{std::string(name), {100, 100}});
  }
  platform::PicturePtr Decode(std::string_view) override { return nullptr; }
  std::string EncodePng(const platform::Picture&) override { return {}; }
};

}  // namespace

// The references are bound to the fakes that the services hold, so a test and the scene work on
// the same objects. The scene comes last because it is built from the finished services.
BareScene::BareScene()
    : display(services.Provide<platform::Display>(std::make_shared<FakeDisplay>())),
      device(services.Provide<platform::Device>(std::make_shared<FakeDevice>())),
      clock(services.Provide<platform::Clock>(std::make_shared<VirtualClock>())),
      input(services.Provide<platform::InputSource>(std::make_shared<ScriptedInput>())),
      audio(services.Provide<platform::AudioOutput>(std::make_shared<SilentAudio>())),
      disk(services.Provide<platform::PreferenceStore>(std::make_shared<MemoryPreferenceStore>())) {
  services.Provide<platform::Pictures>(std::make_shared<AnyPictures>());
  services.Provide<Preferences>(std::make_shared<Preferences>(disk));
  services.Provide<Localization>(std::make_shared<Localization>());
  NewScene();
}

BareScene::~BareScene() = default;

// emplace destroys the old scene before it builds the next, while services and preferences live
// on.
void BareScene::NewScene() { scene.emplace(services, 1); }

void BareScene::Step(int steps) {
  for (int i = 0; i < steps; ++i) {
    // The clock moves first, so the scene's step already sees the new time.
    clock.Advance(1.0 / kStepsPerSecond);
    scene->Step();
  }
}

// Rounding keeps a product such as 29.9999 from losing a step: it gives 30, not 29.
void BareScene::Pass(double seconds) { Step(RoundToInt(seconds * kStepsPerSecond)); }

void BareScene::Point(platform::PointerEvent::Action action, Vec2 at) {
  input.Push(platform::PointerEvent{.action = action, .position = at});
}

void BareScene::Tap(Vec2 at) {
  Point(platform::PointerEvent::Action::Down, at);
  Point(platform::PointerEvent::Action::Up, at);
  Step(2);
}

}  // namespace lollimar
