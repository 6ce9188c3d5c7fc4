/*
 * Covers the life of scene objects and what surrounds it: order of callbacks, handles, templates,
 * parenting, state shared between scenes, saved preferences and events. Witness writes its
 * callbacks into a text that Told returns and empties, so each check sees only what happened since
 * the last one. Creation and enabling can happen at once, while starting, updating and destroying
 * wait for a step.
 */
#include <gmock/gmock.h>

#include <thread>

#include "engine/core/event.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/services/preferences.h"
#include "support/bare_scene.h"

namespace lollimar {
namespace {

using testing::ElementsAre;
using testing::ThrowsMessage;

// Writes each of its steps into a shared text.
struct Witness : Component {
  Witness(std::string& into, char id) : story(into), mark(id) {}
  void Note(const char* step) { story += mark + std::string(step) + " "; }
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnUpdate() override { Note("update"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }

  std::string& story;
  char mark;
};

struct Listener : Component {
  void Hear(int value) { heard.push_back(value); }
  std::vector<int> heard;
};

struct Scenes : BareScene {
  // Witnesses write into story while the scene is torn down, so the scene must go before story
  // does.
  ~Scenes() override { scene.reset(); }
  std::string Told() { return std::exchange(story, {}); }
  std::string story;
};

TEST_F(Scenes, HiddenComponentsAreCreatedAndStartedButNotEnabled) {
  Handle<Object> hidden;
  scene->Load([&] {
    hidden = scene->NewObject("Hidden");
    hidden->SetActive(false);
    hidden->AddChild("Inner").Add<Witness>(story, 'a');
    scene->NewObject("Shown").Add<Witness>(story, 'b');
  });
  Step();
  // All are created before the first is enabled, and all are started before the first update. The
  // hidden one is started too, but is neither enabled nor updated.
  EXPECT_EQ(Told(), "acreate bcreate benable astart bstart bupdate ");
  hidden->SetActive(true);
  EXPECT_EQ(Told(), "aenable ");
}

TEST_F(Scenes, AnInstanceLivesFromItsMakingToTheEndOfTheStepThatDestroysIt) {
  // The mark is changed after Add, and "acreate" below shows that OnCreate runs only once the
  // template's function is done.
  scene->AddTemplate("Thing", [&](Object& object) { object.Add<Witness>(story, '?').mark = 'a'; });
  EXPECT_EQ(scene->InstantiateTemplate("Nothing"), nullptr);
  EXPECT_THAT([&] { scene->AddTemplate("Thing", [](Object&) {}); },
              ThrowsMessage<std::logic_error>("Two templates are named Thing"));
  const Handle<Object> thing = scene->InstantiateTemplate("Thing");
  EXPECT_EQ(Told(), "acreate aenable ");
  thing->Destroy();
  // Destroy only marks the object: the handle holds until the step ends, and the step still starts
  // and updates the object first.
  EXPECT_TRUE(thing);
  Step();
  EXPECT_EQ(Told(), "astart aupdate adisable adestroy ");

  scene->InstantiateTemplate("Thing");  // takes over the freed slots
  // The handle does not take the new object in the same slot for its own; using it throws.
  EXPECT_FALSE(thing);
  EXPECT_THROW(thing->Destroy(), std::logic_error);
}

TEST_F(Scenes, AnExceptionEndsOnlyItsOwnStep) {
  struct Thrower : Component {
    void OnUpdate() override { throw std::runtime_error("boom"); }
  };
  log.ExpectError("boom");
  Make<Thrower>();
  scene->NewObject("After").Add<Witness>(story, 'a');
  Step();
  // The later object is still updated in the step in which the earlier one threw.
  EXPECT_THAT(story, testing::HasSubstr("aupdate"));
}

TEST_F(Scenes, ReparentingKeepsTheWorldPosition) {
  Object& parent = scene->NewObject("Parent");
  parent.localPosition = {1, 0, 0};
  parent.localScale = {2, 2, 1};
  parent.localRotation = 90;
  Object& child = scene->NewObject("Child");
  child.localPosition = {1, 4, 0};
  child.SetParent(&parent);
  // The child is (0, 4) away from the parent. Turned back by 90 degrees that is (4, 0), and
  // divided by the scale of 2 it is (2, 0).
  EXPECT_TRUE(NearlyEqual(child.localPosition, Vec3(2, 0, 0)));
  EXPECT_TRUE(NearlyEqual(child.position(), Vec3(1, 4, 0)));
}

TEST_F(Scenes, TwoInARowShareNothing) {
  static SceneStatic<int> counter(7);
  static StaticEvent<int> event;
  const auto firstDraw = Random::Shared().Next();
  // It outlives the first scene, so the subscription can only have ended with the scene, not with
  // its subscriber.
  const Tracked outsider;
  event.Subscribe(&outsider, [](int) { ADD_FAILURE(); });
  const Handle<Listener> old = Make<Listener>();
  counter = 1;
  Time::SetScale(0);
  Step(5);

  NewScene();
  event.Send(1);
  EXPECT_FALSE(old);
  EXPECT_EQ(*counter, 7);
  EXPECT_EQ(Time::Step(), 0);
  EXPECT_EQ(Time::Scale(), 1);
  // The shared random numbers start over, so the first draw of the new scene repeats that of the
  // old.
  EXPECT_EQ(Random::Shared().Next(), firstDraw);
}

TEST_F(Scenes, WhatAStepSavesReachesTheDiskTogether) {
  Prefs().SetInt("coins", 5);
  Prefs().Save();
  Prefs().SetInt("spoons", 1);
  // Save does not write at once. The write comes with the step, and so takes along "spoons", set
  // after the call.
  EXPECT_TRUE(disk.values.empty());
  Step();
  EXPECT_EQ(disk.values.size(), 2U);

  Prefs().DeleteKey("coins");
  // Closing the game writes the deletion without a call to Save.
  input.Push(platform::CloseEvent{});
  Step();
  EXPECT_TRUE(scene->finished());
  EXPECT_FALSE(disk.values.contains("coins"));
}

using Events = BareScene;

TEST_F(Events, SubscriptionsCountAndEndWithTheirSubscriber) {
  Event<int> event;
  auto& listener = Make<Listener>();
  event.Subscribe(&listener, &Listener::Hear);
  event.Subscribe(&listener, &Listener::Hear);
  event.Send(1);
  event.Unsubscribe(&listener, &Listener::Hear);
  // Of two equal subscriptions one was just removed. Resubscribe leaves a single one, so 2 is
  // heard once.
  event.Resubscribe(&listener, &Listener::Hear);
  event.Send(2);
  EXPECT_THAT(listener.heard, ElementsAre(1, 1, 2));

  event.Subscribe(&listener, [](int) { ADD_FAILURE(); });
  listener.object().Destroy();
  Step();
  // Both the method and the lambda, which would fail the test, went with the listener.
  event.Send(3);
}

TEST_F(Events, ASendKeepsItsListAndStopsAtAnError) {
  Event<int> event;
  auto& listener = Make<Listener>();
  event.Subscribe(&listener, [&](int value) {
    if (value == 0) throw std::runtime_error("boom");
    event.Unsubscribe(&listener, &Listener::Hear);
  });
  event.Subscribe(&listener, &Listener::Hear);
  EXPECT_THROW(event.Send(0), std::runtime_error);
  // The first subscriber removes Hear during this send, but Hear still gets the 1 because the send
  // goes by the list it began with. The 0 never got there, as the exception ended that send, and
  // the 2 finds Hear gone.
  event.Send(1);
  event.Send(2);
  EXPECT_THAT(listener.heard, ElementsAre(1));
}

TEST_F(Events, ThreadsSubscribingAtOnceLoseNothing) {
  constexpr std::size_t kEach = 300;
  Event<int> event;
  auto& listener = Make<Listener>();
  const auto subscribe = [&] {
    for (std::size_t i = 0; i < kEach; ++i) event.Subscribe(&listener, &Listener::Hear);
  };
  std::thread other(subscribe);
  subscribe();
  other.join();
  event.Send(1);
  // Equal subscriptions are all kept, so a single send must reach Hear 600 times.
  EXPECT_EQ(listener.heard.size(), 2 * kEach);
}

}  // namespace
}  // namespace lollimar
