/*
 * Runs animation clips, a camera and UI widgets in a bare scene that moves on only when a test
 * calls Step, Pass or a helper. Pointer events are queued by Point and handed out one per step, so
 * a test that pushes several must step as often before it looks at the result.
 */
#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "engine/core/input.h"
#include "engine/graphics/frame.h"
#include "engine/ui/graphics.h"
#include "engine/ui/rect.h"
#include "engine/ui/widgets.h"
#include "support/bare_scene.h"

namespace lollimar {
namespace {

using Action = platform::PointerEvent::Action;

struct Callee : Component {
  // Name and argument are joined without a gap: "SoundThud " for an event with an argument, "Done
  // " for one without.
  void OnCall(std::string_view method, const std::string& argument) override {
    calls += std::string(method) + argument + " ";
  }
  std::string calls;
};

using Clips = BareScene;

TEST_F(Clips, EventsFireOnceALoopAndAnInterruptedPoseIsUndone) {
  auto& animator = Make<Animator>();
  Object& object = animator.object();
  const auto& callee = object.Add<Callee>();
  animator.AddClip("Squash", ClipBuilder(1)
                                 .Track("", Property::ScaleY, {{0, 1}, {1, 0, Ease::Linear}})
                                 .Event(0.5F, "Sound", "Thud")
                                 .Loop()
                                 .Build());
  animator.AddClip(
      "Rise", ClipBuilder(1).Track("", Property::Y, {{0, 2}, {1, 2}}).Event(1, "Done").Build());

  animator.Play("Squash");
  // One whole loop and 0.75 of the next: the height has gone from 1 down to 0.25, and Sound has
  // fired at 0.5 and at 1.5 seconds.
  Pass(1.75);
  EXPECT_NEAR(object.localScale.y, 0.25, 1e-3);

  animator.CrossFade("Rise", 0.5F);
  // Halfway through the fade, Y is halfway from its resting 0 to the clip's 2.
  Pass(0.25);
  EXPECT_NEAR(object.localPosition.y, 1, 1e-3);
  Pass(1);
  EXPECT_FALSE(animator.IsPlaying());
  // Rise has no track for the scale, so the 1 shows that the pose left by Squash was taken back.
  EXPECT_EQ(object.localScale.y, 1);
  EXPECT_EQ(object.localPosition.y, 2);
  EXPECT_EQ(callee.calls, "SoundThud SoundThud Done ");
}

using World = BareScene;

TEST_F(World, ACameraDrawsAndPicksItsOwnLayerInSortingOrder) {
  scene->SetSortingLayers({"Back", "Default"});
  auto& camera = Make<Camera>();
  camera.orthographicSize = 4.8F;  // 100 pixels to a unit
  const auto add = [&](const char* name, const char* sortingLayer, int order) -> Object& {
    Object& object = scene->NewObject(name);
    object.localPosition = {1, 2, 0};
    object.Add<SpriteRenderer>(name, sortingLayer, order);
    return object;
  };
  // It stands where the others do, so its layer alone keeps it from being drawn and picked.
  Object& elsewhere = add("elsewhere", "Default", 0);
  elsewhere.layer = "Map";
  elsewhere.Add<HitArea>(Vec2(1, 1));
  Object& top = add("top", "Default", 1);
  top.Add<HitArea>(Vec2(1, 1));
  add("middle", "Default", 0);
  // The sorting layer counts before the order: 9 in Back is still drawn before 0 in Default.
  add("bottom", "Back", 9);

  platform::DrawList frame;
  DrawScene(frame);
  std::string names;
  for (const auto& command : frame.commands) {
    const auto& shape = std::get<platform::DrawPicture>(command.shape);
    names += shape.picture->name + " ";
    // The object at (1, 2) is 100 pixels right of and 200 above the middle (270, 480) of the
    // screen. Drawing counts y downwards, which gives 280; Pick below counts it upwards, which
    // gives 680.
    EXPECT_LT(Length(shape.at.center - Vec2(370, 280)), 0.01);
  }
  EXPECT_EQ(names, "bottom middle top ");
  // The area is 100 pixels wide around x 370, so it ends at 420: 415 hits and 425 misses.
  EXPECT_EQ(camera.Pick({415, 680}), &top);
  EXPECT_EQ(camera.Pick({425, 680}), nullptr);
}

// A canvas of 270 x 480 units at two pixels each.
struct Widgets : BareScene {
  Widgets() {
    canvas.Add<Rect>();
    canvas.Add<Canvas>().referenceSize = {270, 480};
  }
  // The position is that of the widget's centre: {50, 50} with size {40, 40} covers the pixels
  // from 60 to 140 both ways.
  template <class T>
  T& At(Vec2 fromBottomLeft, Vec2 size) {
    Object& object = canvas.AddChild("Widget");
    object.Add<Rect>().Place(fromBottomLeft, size, Anchor::kBottomLeft);
    return object.Add<T>();
  }
  Object& canvas = scene->NewObject("Canvas");
};

TEST_F(Widgets, AButtonClicksOnlyWhenPressedAndReleasedOnIt) {
  auto& button = At<Button>({50, 50}, {40, 40});
  int clicks = 0;
  button.onClick.Subscribe(&button, [&clicks] { ++clicks; });

  Point(Action::Down, {139, 100});  // on its very edge, and held until it has shrunk
  Pass(0.5);
  Point(Action::Up, {139, 100});
  Pass(0.5);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(button.object().localScale.x, 1);

  Point(Action::Down, {100, 100});
  Point(Action::Up, {300, 100});
  Step(2);
  button.SetInteractable(false);
  Tap({100, 100});
  button.SetInteractable(true);
  // Added after the button and covering it whole, this image takes the tap.
  At<Image>({50, 50}, {100, 100}).blocksPointer = true;
  Tap({100, 100});
  EXPECT_EQ(clicks, 1);
}

TEST_F(Widgets, ASwitchFlipsOnATapAndFollowsADrag) {
  auto& slider = At<Slider>({50, 50}, {80, 40});
  slider.wholeNumbers = true;
  // The slider spans the pixels 20 to 180, so this tap is near its low end and still gives 1: a
  // tap flips the value instead of setting it from the place.
  Tap({30, 100});
  EXPECT_EQ(slider.value(), 1);
  Point(Action::Down, {100, 100});
  Point(Action::Move, {170, 100});
  Point(Action::Up, {170, 100});
  Step(3);
  EXPECT_EQ(slider.value(), 1);
}

TEST_F(Widgets, AFlickWithinOneFrameIsStillAPressADragAndARelease) {
  Point(Action::Down, {10, 10});
  Point(Action::Move, {90, 10});
  Point(Action::Up, {90, 10});
  // A reference to the live input, so each check sees the state after the step before it.
  const Input& now = Input::Current();
  Step();
  EXPECT_TRUE(now.mouseDown() && now.mousePosition().x == 10);
  Step();
  EXPECT_TRUE(now.mouseHeld() && now.mousePosition().x == 90);
  Step();
  EXPECT_TRUE(now.mouseUp());
}

}  // namespace
}  // namespace lollimar
