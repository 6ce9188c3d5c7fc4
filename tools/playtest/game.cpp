/*
 * Drives a Scene one step at a time. Waits, taps, drags, keys and window changes all go through
 * Step, which moves the virtual clock, runs the scene and then calls afterStep, so an event has
 * had its step when the method that sent it returns. Shot only draws, and takes no game time.
 */
#include "playtest/game.h"

#include <fmt/core.h>

#include <fstream>
#include <thread>

#include "app/back_ends.h"
#include "app/installation.h"
#include "desktop/sdl/sdl_backends.h"
#include "engine/core/scene.h"
#include "engine/core/services.h"
#include "engine/core/time.h"
#include "engine/graphics/frame.h"
#include "scene/game_scene.h"

namespace lollimar::playtest {
namespace {

using platform::PointerEvent;
using RealSpan = std::chrono::duration<double>;

constexpr double kSecondsPerStep = 1.0 / kStepsPerSecond;
constexpr int kDragSteps = 4;

}  // namespace

Game::Game(const GameSetup& setup)
    : clock_(setup.clock),
      realTime_(!setup.options.serverUrl.empty()),
      runStep_(setup.runStep ? setup.runStep : &Scene::Step),
      services_(std::make_unique<Services>()) {
  // The order matters: adjustServices needs the headless services in place, and the scene is built
  // on what it leaves. afterStep is still unset, so it misses the first step.
  ProvideHeadlessServices(*services_, setup.options, setup.storage, setup.machine, clock_);
  if (setup.adjustServices) setup.adjustServices(*services_);
  scene_ = std::make_unique<Scene>(*services_, setup.seed);
  LoadGameScene(*scene_, {.dataFolder = ShippedDataFolder(), .firstLevel = setup.firstLevel});
  Step();
}

// Defined here because unique_ptr needs the complete Scene and Services to delete them.
Game::~Game() = default;

void Game::Step() {
  // Tested before the step, so the step in which the game quits returns normally and the next one
  // throws.
  if (scene_->finished()) throw GameOver();
  clock_->Advance(realTime_ ? WaitForRealStep() : kSecondsPerStep);
  runStep_(*scene_);
  if (afterStep) afterStep();
}

// Returns the seconds since the last step, which include any pause between commands.
double Game::WaitForRealStep() {
  // Returns at once if the moment has passed, and the whole gap then reaches the game as one step.
  std::this_thread::sleep_until(lastStep_ + RealSpan(kSecondsPerStep));
  const auto before = std::exchange(lastStep_, std::chrono::steady_clock::now());
  return RealSpan(lastStep_ - before).count();
}

void Game::Wait(double seconds) {
  for (auto steps = std::llround(seconds * kStepsPerSecond); steps > 0; --steps) Step();
}

void Game::WaitUntil(const std::string& what, const std::function<bool()>& condition,
                     double limitSeconds) {
  const double deadline = Time::Unscaled() + limitSeconds;
  // Tested before the first step, so a condition that already holds costs no game time.
  while (!condition()) {
    if (Time::Unscaled() >= deadline) {
      throw Failure(fmt::format("gave up waiting for {} after {} s", what, limitSeconds));
    }
    Step();
  }
}

void Game::AdvanceCalendar(double minutes) {
  using Minutes = std::chrono::duration<double, std::chrono::minutes::period>;
  clock_->AdvanceCalendar(std::chrono::round<std::chrono::milliseconds>(Minutes(minutes)));
  Step();
}

void Game::TapAt(Vec2 point) {
  Send(PointerEvent{.action = PointerEvent::Action::Down, .position = point});
  Send(PointerEvent{.action = PointerEvent::Action::Up, .position = point});
}

void Game::Drag(Vec2 from, Vec2 to) {
  Send(PointerEvent{.action = PointerEvent::Action::Down, .position = from});
  for (int step = 1; step <= kDragSteps; ++step) {
    const Vec2 point = Lerp(from, to, static_cast<float>(step) / kDragSteps);
    Send(PointerEvent{.action = PointerEvent::Action::Move, .position = point});
  }
  Send(PointerEvent{.action = PointerEvent::Action::Up, .position = to});
}

void Game::Press(platform::Key key) {
  Send(platform::KeyEvent{.key = key, .down = true});
  // The press itself may quit the game, and sending the release would then throw GameOver.
  if (!scene_->finished()) Send(platform::KeyEvent{.key = key, .down = false});
}

void Game::Focus(bool focused) { Send(platform::FocusEvent{focused}); }

void Game::Resize(WindowSize size) {
  services_->Get<desktop::OffscreenDisplay>().Resize(size.width, size.height);
  Step();
}

void Game::Close() {
  if (!scene_->finished()) Send(platform::CloseEvent{});
}

void Game::Send(const platform::InputEvent& event) {
  services_->Get<ScriptedInput>().Push(event);
  Step();
}

void Game::Shot(const std::filesystem::path& pngFile) const {
  const platform::PicturePtr picture = CaptureScreen();
  if (!picture) throw Failure("the frame could not be drawn");
  std::ofstream file(pngFile, std::ios::binary);
  // The flush makes a failed write show in the test below, which also catches a file that could
  // not be opened.
  file << services_->Get<platform::Pictures>().EncodePng(*picture) << std::flush;
  if (!file) throw Failure("cannot write " + pngFile.string());
}

}  // namespace lollimar::playtest
