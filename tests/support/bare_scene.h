// An empty scene on fake services, for tests of a few components. Tests of the whole game use
// Journey instead.
#pragma once

#include <gtest/gtest.h>

#include <optional>

#include "engine/core/scene.h"
#include "engine/core/services.h"
#include "platform/device.h"
#include "platform/display.h"
#include "standins/headless.h"
#include "support/log_check.h"

namespace lollimar {

struct FakeDisplay : platform::Display {
  Vec2 size{540, 960};
  float density = 96;
  bool isFullScreen = false;
  std::optional<platform::ScreenOrientation> orientation;

  int width() const override { return static_cast<int>(size.x); }
  int height() const override { return static_cast<int>(size.y); }
  float dotsPerInch() const override { return density; }
  bool fullScreen() const override { return isFullScreen; }
  void SetFullScreen(bool on) override { isFullScreen = on; }
  void LockOrientation(platform::ScreenOrientation lock) override { orientation = lock; }
  void KeepAwake(bool) override {}
  bool visible() const override { return false; }
  void Present(const platform::DrawList&) override {}
  platform::PicturePtr Capture(const platform::DrawList&) override { return nullptr; }
};

struct FakeDevice : platform::Device {
  platform::DeviceFacts given;
  std::vector<std::string> opened;

  const platform::DeviceFacts& facts() const override { return given; }
  void OpenUrl(const std::string& url) override { opened.push_back(url); }
};

class BareScene : public testing::Test {
 protected:
  BareScene();
  ~BareScene() override;

  // Ends the scene and begins an empty one on the same services.
  void NewScene();
  void Step(int steps = 1);
  void Pass(double seconds);
  void Point(platform::PointerEvent::Action action, Vec2 at);
  void Tap(Vec2 at);

  // A component on a new object of its own.
  template <class T>
  T& Make() {
    return scene->NewObject("Object").Add<T>();
  }

  LogCheck log;
  Services services;
  FakeDisplay& display;
  FakeDevice& device;
  VirtualClock& clock;
  ScriptedInput& input;
  SilentAudio& audio;
  MemoryPreferenceStore& disk;
  std::optional<Scene> scene;
};

}  // namespace lollimar
