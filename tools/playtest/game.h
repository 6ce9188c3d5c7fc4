// The real game, headless and on a virtual clock, with a hand to play it.
//
// Whatever a player would do reaches the scene as pointer and key events. Whatever cannot be done
// (no such button, a wait that never ends) throws a Failure.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/options.h"
#include "app/storage.h"
#include "platform/input_source.h"
#include "standins/headless.h"

namespace lollimar {
class Scene;
class Services;
}  // namespace lollimar

namespace lollimar::playtest {

class Failure : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

// What is thrown at a step after the game has quit.
class GameOver : public Failure {
 public:
  GameOver() : Failure("the game has quit") {}
};

struct GameSetup {
  Options options;
  std::uint64_t seed = 1;
  std::filesystem::path firstLevel;  // when set, this file stands in for level 1
  Storage storage = Storage::InMemory();
  // Shared, like the storage, by the runs made from one set-up.
  std::shared_ptr<VirtualClock> clock = std::make_shared<VirtualClock>();
  platform::DeviceFacts machine{.operatingSystem = "Linux",
                                .operatingSystemFamily = "Linux",
                                .model = "PC",
                                .name = "playtest",
                                .processor = "x86_64",
                                .uniqueId = "0123456789abcdef0123456789abcdef",
                                .memoryMegabytes = 8192};
  // Runs before the scene loads, to steer or replace services.
  std::function<void(Services&)> adjustServices;
  // When set, runs in place of each of the scene's steps, to time them or to draw between them.
  std::function<void(Scene&)> runStep;
};

// One run. Ending it without Close is what killing the process would do: nothing more is saved.
class Game {
 public:
  static constexpr double kPatienceSeconds = 60;

  // Loads the scene and runs its first step.
  explicit Game(const GameSetup& setup);
  ~Game();

  Scene& scene() const { return *scene_; }
  Services& services() const { return *services_; }

  // Time. With a real server, steps are held back to the pace of the real clock.
  void Step();
  void Wait(double seconds);
  // `what` completes "gave up waiting for ...".
  void WaitUntil(const std::string& what, const std::function<bool()>& condition,
                 double limitSeconds = kPatienceSeconds);
  void AdvanceCalendar(double minutes);

  // The pointer, in screen pixels with y running up.
  void TapAt(Vec2 point);
  void Drag(Vec2 from, Vec2 to);

  // The window.
  void Press(platform::Key key);
  void Focus(bool focused);
  void Resize(WindowSize size);
  void Close();
  // Delivers any event, and runs the step that sees it.
  void Send(const platform::InputEvent& event);

  void Shot(const std::filesystem::path& pngFile) const;

  // Runs after every step from now on, and may throw.
  std::function<void()> afterStep;

 private:
  double WaitForRealStep();

  std::shared_ptr<VirtualClock> clock_;
  bool realTime_;
  std::function<void(Scene&)> runStep_;
  std::chrono::steady_clock::time_point lastStep_ = std::chrono::steady_clock::now();
  std::unique_ptr<Services> services_;
  std::unique_ptr<Scene> scene_;
};

}  // namespace lollimar::playtest
